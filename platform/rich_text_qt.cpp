/*
 * Converts the RTF model into a QTextDocument. Each paragraph becomes a block with its alignment,
 * its indents and its spacing in pixels, and each run is inserted as text with its own character
 * format.
 */
#include "platform/rich_text_qt.h"

#include "platform/twips.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QTextCharFormat CharFormatOf(const RtfCharFormat& f) {
    QTextCharFormat cf;
    if (!f.Font.empty()) cf.setFontFamilies({QString::fromStdString(f.Font)});
    cf.setFontPointSize(f.PointSize);
    cf.setFontWeight(f.Bold ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.Italic);
    cf.setFontUnderline(f.Underline);
    if (f.Colour) {
        // Colour packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. For example,
        // 0xFF8000 gives red 255, green 128 and blue 0.
        cf.setForeground(QColor(static_cast<int>((*f.Colour >> 16) & 0xFF), static_cast<int>((*f.Colour >> 8) & 0xFF),
                                static_cast<int>(*f.Colour & 0xFF)));
    }
    return cf;
}

QTextBlockFormat BlockFormatOf(const RtfParagraph& p) {
    QTextBlockFormat bf;
    // This table is indexed by the Align value, so its order must match the enum: left, centre,
    // right, justify.
    static const Qt::Alignment align[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    bf.setAlignment(align[static_cast<int>(p.Align)]);
    // Twips are divided by TwipsPerPixel. For example, 720 twips at 15 twips a pixel is 48 pixels.
    bf.setLeftMargin(static_cast<double>(p.LeftIndentTw) / TwipsPerPixel);
    bf.setRightMargin(static_cast<double>(p.RightIndentTw) / TwipsPerPixel);
    bf.setTextIndent(static_cast<double>(p.FirstIndentTw) / TwipsPerPixel);
    bf.setTopMargin(static_cast<double>(p.SpaceBeforeTw) / TwipsPerPixel);
    bf.setBottomMargin(static_cast<double>(p.SpaceAfterTw) / TwipsPerPixel);
    return bf;
}

}  // namespace

void SetRtfDocument(QTextDocument& target, const RtfDocument& doc) {
    target.clear();
    QTextCursor cursor(&target);
    // Grouped as one edit block, the whole replacement is a single undo step.
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < doc.Paragraphs.size(); ++i) {
        const RtfParagraph& p = doc.Paragraphs[i];
        // A cleared document still holds one empty block. The first paragraph formats that block
        // instead of adding another, which would leave an empty first line.
        if (i == 0) {
            cursor.setBlockFormat(BlockFormatOf(p));
        } else {
            cursor.insertBlock(BlockFormatOf(p));
        }
        for (const RtfRun& r : p.Runs) {
            cursor.insertText(QString::fromStdString(r.Text), CharFormatOf(r.Format));
        }
    }
    cursor.endEditBlock();
}
