// The 50-line bill of bench_bill_receipt (same header, lines, combos, discounts,
// notes, modifiers, totals, payments, barcode, beep and cut) encoded by three
// common npm ESC/POS encoders. Each prints the median of 1001 runs after a
// warm-up, to set beside bench_bill_receipt's figure measured in the same hour.
// A bench peer only: never part of the test suite or CI. Run it with
//   npm ci --prefix bench/npm && taskset -c 3 node bench/npm/bill.js
'use strict';

const ReceiptPrinterEncoder = require('@point-of-sale/receipt-printer-encoder');
const { ThermalPrinter, PrinterTypes } = require('node-thermal-printer');
const { Printer, InMemory, Align, Style } = require('escpos-buffer');

const kLines = 50;
const kRuns = 1001;
const money = (v) => '$' + v.toFixed(2);

// The same ticket as bench_bill_receipt's fill().
function bill() {
  const lines = [];
  let subtotal = 0;
  for (let i = 0; i < kLines; ++i) {
    const l = {
      name: 'Product number ' + (1 + (i % 20)),
      count: 1 + (i % 3),
      rate: 4.5 + (i % 7),
      combo: i < 12 ? 'Meal Deal ' + (1 + Math.floor(i / 4)) : null,
      batch: i < 12 ? Math.floor(i / 4) : null,
      discount: i % 6 === 5 ? 10 : 0,
      note: i % 9 === 0 ? 'no onion' : null,
      modifier: i % 3 === 0 ? { name: 'Cheese', count: 2, price: 1 } : null,
    };
    subtotal += l.rate * l.count;
    lines.push(l);
  }
  return {
    header: 'Kovra Cafe', footer: 'Thank you', customer: ['Ann Lee', '4 Main St', '0400 111 222'],
    table: 'T4 , 2 Guests', invoice: 'Invoice No : B1', date: 'Date 17 Dec, 2026 10:30 AM',
    createdBy: 'Created By : Sam', paidBy: 'Paid By : Sam', shortId: '#12', lines, subtotal,
    payments: [['Cash', 20], ['EFTPOS', 20], ['EFTPOS', 20]], total: 120, gst: 15, barcode: 'AB1A',
  };
}

// Rows of the bill as [cells], widths in characters of a 48-character line.
function rows(b) {
  const out = [];
  let batch = null;
  for (const l of b.lines) {
    if (l.combo && l.batch !== batch) {
      out.push({ rule: batch !== null });
      out.push({ cells: ['*' + l.combo, '25.50'], widths: [24, 24] });
      batch = l.batch;
    } else if (!l.combo && batch !== null) {
      out.push({ rule: true });
      batch = null;
    }
    const part = l.combo !== null;
    out.push({ cells: [String(l.count), l.name, part ? '' : l.rate.toFixed(2), part ? '' : (l.count * l.rate).toFixed(2)] });
    if (l.discount && !part) out.push({ cells: [' ', 'Discount', '-' + (l.discount * l.rate * l.count / 100).toFixed(2), ' '] });
    if (l.note) out.push({ cells: [' ', '+ ' + l.note, ' ', '0.00'] });
    if (l.modifier) out.push({ cells: [' ', '+ ' + l.modifier.name + ' x ' + l.modifier.count, ' ', l.modifier.price.toFixed(2)] });
  }
  return out;
}

function keyValues(b) {
  return [['Subtotal', money(b.subtotal)], ['Item Discount', money(3.1)], ['Surcharge', money(b.subtotal * 0.05)], ['GST', money(b.gst)]];
}

function receiptPrinterEncoder(b, r) {
  const e = new ReceiptPrinterEncoder({ language: 'esc-pos', columns: 48 });
  e.initialize().codepage('cp437');
  e.align('center').bold(true).line(b.header).bold(false).align('left').rule();
  e.align('center').bold(true);
  for (const c of b.customer) e.line(c);
  e.bold(false).align('left').rule();
  e.bold(true);
  for (const t of [b.table, b.invoice, b.date, b.createdBy, b.paidBy]) e.line(t);
  e.bold(false).newline();
  e.align('center').width(2).line('Order no').line(b.shortId).width(1).align('left').newline();
  const four = [{ width: 8, align: 'left' }, { width: 24, align: 'left' }, { width: 8, align: 'right' }, { width: 8, align: 'right' }];
  const two = [{ width: 24, align: 'left' }, { width: 24, align: 'right' }];
  e.table(four, [['Qty ', 'Item ', 'Unit Price', 'Amt']]).rule();
  for (const row of r) {
    if (row.rule !== undefined) {
      if (row.rule) e.rule();
    } else {
      e.table(row.widths ? two : four, [row.cells]);
    }
  }
  e.rule();
  const kv = [{ width: 20, align: 'left' }, { width: 16, align: 'right' }, { width: 12, align: 'right' }];
  for (const [k, v] of keyValues(b)) e.table(kv, [[k, ':', v]]);
  e.newline();
  e.width(2);
  const pay = [{ width: 12, align: 'left' }, { width: 1, align: 'right' }, { width: 11, align: 'right' }];
  for (const [name, amount] of b.payments) e.table(pay, [[name, ':', money(amount)]]);
  e.newline().newline();
  e.table(pay, [['Total', ':', money(b.total)]]);
  e.width(1).rule();
  e.align('center').line(b.footer);
  e.barcode(b.barcode, 'codabar', { height: 80, width: 3, text: 'below' });
  e.align('left').raw([0x1b, 0x42, 2, 9]).newline().newline().cut();
  return e.encode();
}

function thermalPrinter(b, r) {
  const p = new ThermalPrinter({ type: PrinterTypes.EPSON, width: 48, characterSet: 'PC437_USA' });
  p.alignCenter(); p.bold(true); p.println(b.header); p.bold(false); p.alignLeft(); p.drawLine();
  p.alignCenter(); p.bold(true);
  for (const c of b.customer) p.println(c);
  p.bold(false); p.alignLeft(); p.drawLine(); p.bold(true);
  for (const t of [b.table, b.invoice, b.date, b.createdBy, b.paidBy]) p.println(t);
  p.bold(false); p.newLine();
  p.alignCenter(); p.setTextDoubleWidth(); p.println('Order no'); p.println(b.shortId); p.setTextNormal(); p.alignLeft(); p.newLine();
  const four = (c) => [
    { text: c[0], align: 'LEFT', cols: 8 }, { text: c[1], align: 'LEFT', cols: 24 },
    { text: c[2], align: 'RIGHT', cols: 8 }, { text: c[3], align: 'RIGHT', cols: 8 }];
  p.tableCustom(four(['Qty ', 'Item ', 'Unit Price', 'Amt'])); p.drawLine();
  for (const row of r) {
    if (row.rule !== undefined) {
      if (row.rule) p.drawLine();
    } else if (row.widths) {
      p.tableCustom([{ text: row.cells[0], align: 'LEFT', cols: 24 }, { text: row.cells[1], align: 'RIGHT', cols: 24 }]);
    } else {
      p.tableCustom(four(row.cells));
    }
  }
  p.drawLine();
  for (const [k, v] of keyValues(b))
    p.tableCustom([{ text: k, align: 'LEFT', cols: 20 }, { text: ':', align: 'RIGHT', cols: 16 }, { text: v, align: 'RIGHT', cols: 12 }]);
  p.newLine(); p.setTextDoubleWidth();
  const pay = (n, v) => [{ text: n, align: 'LEFT', cols: 12 }, { text: ':', align: 'RIGHT', cols: 1 }, { text: v, align: 'RIGHT', cols: 11 }];
  for (const [name, amount] of b.payments) p.tableCustom(pay(name, money(amount)));
  p.newLine(); p.newLine(); p.tableCustom(pay('Total', money(b.total))); p.setTextNormal(); p.drawLine();
  p.alignCenter(); p.println(b.footer);
  p.printBarcode(b.barcode, 71, { hriPos: 2, width: 5, height: 80 });
  p.alignLeft(); p.beep(2, 9); p.newLine(); p.newLine(); p.cut();
  return p.getBuffer();
}

// escpos-buffer has no columns: each cell padded to its width, as its users do.
function pad(text, width, right) {
  const t = text.length > width ? text.slice(0, width) : text;
  return right ? t.padStart(width) : t.padEnd(width);
}

async function escposBuffer(b, r) {
  const connection = new InMemory();
  const p = await Printer.CONNECT('TM-T20', connection);
  await p.setColumns(48);
  await p.writeln(b.header, Style.Bold, Align.Center);
  await p.writeln('-'.repeat(48));
  for (const c of b.customer) await p.writeln(c, Style.Bold, Align.Center);
  await p.writeln('-'.repeat(48));
  for (const t of [b.table, b.invoice, b.date, b.createdBy, b.paidBy]) await p.writeln(t, Style.Bold);
  await p.feed(1);
  await p.writeln('Order no', Style.DoubleWidth, Align.Center);
  await p.writeln(b.shortId, Style.DoubleWidth, Align.Center);
  await p.feed(1);
  const four = (c) => pad(c[0], 8) + pad(c[1], 24) + pad(c[2], 8, true) + pad(c[3], 8, true);
  await p.writeln(four(['Qty ', 'Item ', 'Unit Price', 'Amt']));
  await p.writeln('-'.repeat(48));
  for (const row of r) {
    if (row.rule !== undefined) {
      if (row.rule) await p.writeln('-'.repeat(48));
    } else if (row.widths) {
      await p.writeln(pad(row.cells[0], 24) + pad(row.cells[1], 24, true));
    } else {
      await p.writeln(four(row.cells));
    }
  }
  await p.writeln('-'.repeat(48));
  for (const [k, v] of keyValues(b)) await p.writeln(pad(k, 20) + pad(':', 16, true) + pad(v, 12, true));
  await p.feed(1);
  for (const [name, amount] of b.payments)
    await p.writeln(pad(name, 12) + ':' + pad(money(amount), 11, true), Style.DoubleWidth);
  await p.feed(2);
  await p.writeln(pad('Total', 12) + ':' + pad(money(b.total), 11, true), Style.DoubleWidth);
  await p.writeln('-'.repeat(48));
  await p.writeln(b.footer, 0, Align.Center);
  await p.buzzer();
  await p.feed(2);
  await p.cutter();
  return connection.buffer();
}

async function medianUs(f) {
  const us = [];
  let sink = 0;
  for (let i = 0; i < 200; ++i) sink += (await f()).length;
  for (let i = 0; i < kRuns; ++i) {
    const t = process.hrtime.bigint();
    sink += (await f()).length;
    us.push(Number(process.hrtime.bigint() - t) / 1e3);
  }
  us.sort((a, b) => a - b);
  if (sink === 0) console.log('');
  return us[kRuns >> 1];
}

async function main() {
  const b = bill();
  const encoders = [
    ['@point-of-sale/receipt-printer-encoder 4.0.1', () => receiptPrinterEncoder(b, rows(b))],
    ['node-thermal-printer 4.6.1', () => thermalPrinter(b, rows(b))],
    ['escpos-buffer 4.1.0', () => escposBuffer(b, rows(b))],
  ];
  let fastest = Infinity;
  for (const [name, f] of encoders) {
    const size = (await f()).length;
    const us = await medianUs(f);
    fastest = Math.min(fastest, us);
    console.log(`${name.padEnd(46)} ${us.toFixed(1).padStart(8)} us (median of ${kRuns}), ${size} bytes`);
  }
  console.log(`fastest npm encoder: ${fastest.toFixed(1)} us; the bill's budget at 10x faster: ${(fastest / 10).toFixed(1)} us`);
}

main();
