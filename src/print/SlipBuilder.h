#pragma once
// One slip being laid out: the command builder set up as every layout starts
// (reset, font A) on a width taken once, plus what the layouts share: the
// Chinese-text flag read at every text and row, the rule line, the printer's
// size fields, logos, the ticket barcode and the closing cut. The width is the
// build's own, so two slips built at once keep their printers' widths.
#include "print/LogoCache.h"
#include "print/PaperWidth.h"
#include "print/escpos/EscPosBuilder.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <optional>

struct PrinterObject;

class SlipBuilder {
public:
    // A layout given a printer record: width and rule from its meta_data.
    explicit SlipBuilder(const PrinterObject &printer, int columnGap = escpos::EscPosBuilder::kDefaultGap);
    // A layout without one: the width last set, rules of "HR_LENGTH". Without
    // reset the slip starts at font A.
    explicit SlipBuilder(int columnGap = escpos::EscPosBuilder::kDefaultGap, bool reset = true);
    // A layout for paper of a fixed width, whatever printer set the last one.
    static SlipBuilder forPaper(int widthDots);

    escpos::EscPosBuilder &commands() { return m_builder; }
    int width() const { return m_builder.width(); }

    void text(QStringView text, const escpos::TextStyle &style = {}, int emptyLinesAfter = 0);
    void row(std::initializer_list<escpos::Column> columns);
    // `ch` for the build's rule length.
    void rule(QChar ch = u'-');
    // The kitchen ticket's category rule: the first character of "HR_CHARACHTER".
    void categoryRule();

    // A printer size field; a text outside "1".."8" prints at 1 (logged once a slip).
    int kotSize(const QString &field);

    void logo(const QString &base64, LogoForm form);
    // Centred, then the id as Codabar, 80 dots high, "A" at both ends when it
    // carries no start and stop letters: module 5, or the widest of 4..2 that
    // fits the paper. An id Codabar refuses, or too wide at 2, leaves only the
    // centring.
    void ticketBarcode(const QString &ticketId);
    // utils::cutCommand: the feed and the cut of "PAPER_CUT_COMMAND".
    void end();

    QByteArray take() { return m_builder.take(); }

private:
    SlipBuilder(int columnGap, const PrinterGeometry &geometry, bool fromPrinter, bool reset = true);
    int ruleLength() const;

    escpos::EscPosBuilder m_builder;
    std::optional<int> m_ruleLength;
    bool m_fromPrinter;
    bool m_sizeLogged = false;
};
