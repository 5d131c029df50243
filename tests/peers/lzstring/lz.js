// The npm lz-string package as a reference for our codec. Reads one JSON
// request on stdin and writes one JSON answer on stdout. Texts travel as
// arrays of UTF-16 code units, so that lone surrogates survive the pipe.
//   {"op": "compress", "texts": [[unit, ...], ...]}   -> {"results": ["base64", ...]}
//   {"op": "decompress", "inputs": ["base64", ...]}   -> {"results": [[unit, ...] or null, ...]}
//   {"op": "bench", "file": path, "rounds": n}        -> {"compressMs", "decompressMs", "length", "same"}
//     (the file's UTF-8 text compressed and decompressed n times; the best round of each)
'use strict';
const fs = require('fs');
const LZString = require('lz-string');

function fromUnits(units) {
  let s = '';
  for (let i = 0; i < units.length; i += 8192) {
    s += String.fromCharCode.apply(null, units.slice(i, i + 8192));
  }
  return s;
}

function toUnits(text) {
  const units = new Array(text.length);
  for (let i = 0; i < text.length; i++) units[i] = text.charCodeAt(i);
  return units;
}

function bench(file, rounds) {
  const text = fs.readFileSync(file, 'utf8');
  let compressMs = Infinity, decompressMs = Infinity, packed = '', back = '';
  for (let r = 0; r < rounds; r++) {
    let t = process.hrtime.bigint();
    packed = LZString.compressToBase64(text);
    compressMs = Math.min(compressMs, Number(process.hrtime.bigint() - t) / 1e6);
    t = process.hrtime.bigint();
    back = LZString.decompressFromBase64(packed);
    decompressMs = Math.min(decompressMs, Number(process.hrtime.bigint() - t) / 1e6);
  }
  return { compressMs, decompressMs, length: packed.length, same: back === text };
}

const chunks = [];
process.stdin.on('data', (c) => chunks.push(c));
process.stdin.on('end', () => {
  const request = JSON.parse(Buffer.concat(chunks).toString('utf8'));
  let answer;
  switch (request.op) {
    case 'compress':
      answer = { results: request.texts.map((t) => LZString.compressToBase64(fromUnits(t))) };
      break;
    case 'decompress':
      answer = {
        results: request.inputs.map((b) => {
          const text = LZString.decompressFromBase64(b);
          return typeof text === 'string' ? toUnits(text) : null;
        }),
      };
      break;
    case 'bench':
      answer = bench(request.file, request.rounds || 3);
      break;
    default:
      process.stderr.write('unknown op ' + request.op + '\n');
      process.exit(2);
  }
  process.stdout.write(JSON.stringify(answer));
});
