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
        cf.setForeground(QColor(static_cast<int>((*f.Colour >> 16) & 0xFF), static_cast<int>((*f.Colour >> 8) & 0xFF),
                                static_cast<int>(*f.Colour & 0xFF)));
    }
    return cf;
}

QTextBlockFormat BlockFormatOf(const RtfParagraph& p) {
    QTextBlockFormat bf;
    static const Qt::Alignment align[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    bf.setAlignment(align[static_cast<int>(p.Align)]);
    bf.setLeftMargin(static_cast<double>(p.LeftIndentTw) / TwipsPerPixel);
    bf.setRightMargin(static_cast<double>(p.RightIndentTw) / TwipsPerPixel);
    bf.setTextIndent(static_cast<double>(p.FirstIndentTw) / TwipsPerPixel);
    bf.setTopMargin(static_cast<double>(p.SpaceBeforeTw) / TwipsPerPixel);
    bf.setBottomMargin(static_cast<double>(p.SpaceAfterTw) / TwipsPerPixel);
    return bf;
}

int Twips(double px) { return static_cast<int>(std::lround(px * TwipsPerPixel)); }

}  // namespace

void SetRtfDocument(QTextDocument& target, const RtfDocument& doc) {
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < doc.Paragraphs.size(); ++i) {
        const RtfParagraph& p = doc.Paragraphs[i];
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

RtfDocument RtfDocumentOf(const QTextDocument& source) {
    RtfDocument doc;
    const QFont base = source.defaultFont();
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        RtfParagraph p;
        const QTextBlockFormat bf = block.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        p.Align = a == Qt::AlignHCenter ? RtfAlign::Center
                  : a == Qt::AlignRight ? RtfAlign::Right
                  : a == Qt::AlignJustify ? RtfAlign::Justify
                                          : RtfAlign::Left;
        p.LeftIndentTw = Twips(bf.leftMargin());
        p.RightIndentTw = Twips(bf.rightMargin());
        p.FirstIndentTw = Twips(bf.textIndent());
        p.SpaceBeforeTw = Twips(bf.topMargin());
        p.SpaceAfterTw = Twips(bf.bottomMargin());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            RtfCharFormat f;
            // The family asked for, not the one the system found in its place.
            const QStringList families = cf.fontFamilies().toStringList();
            f.Font = (!families.isEmpty() ? families.front() : base.family()).toStdString();
            // A font sized in pixels reports no point size: 96 pixels to the inch.
            const double basePoints = base.pointSizeF() > 0 ? base.pointSizeF() : base.pixelSize() * 72.0 / 96.0;
            f.PointSize = cf.fontPointSize() > 0 ? cf.fontPointSize() : basePoints;
            f.Bold = cf.fontWeight() >= QFont::Bold;
            f.Italic = cf.fontItalic();
            f.Underline = cf.fontUnderline();
            if (cf.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = cf.foreground().color();
                f.Colour = (static_cast<std::uint32_t>(c.red()) << 16) | (static_cast<std::uint32_t>(c.green()) << 8) |
                           static_cast<std::uint32_t>(c.blue());
            }
            // A line separator ends a paragraph of the file: the editor joins short lines into one
            // paragraph of the box this way, and its text has a line end there.
            const QStringList lines = fragment.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0) {
                    RtfParagraph next = p;
                    next.Runs.clear();
                    doc.Paragraphs.push_back(std::move(p));
                    p = std::move(next);
                }
                if (lines[i].isEmpty()) continue;
                if (!p.Runs.empty() && p.Runs.back().Format == f) {
                    p.Runs.back().Text += lines[i].toStdString();
                } else {
                    p.Runs.push_back(RtfRun{lines[i].toStdString(), f});
                }
            }
        }
        doc.Paragraphs.push_back(std::move(p));
    }
    return doc;
}
