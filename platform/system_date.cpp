#include "platform/system_date.h"

#include "core/app/text_encoding.h"

#include <QDate>
#include <QLocale>

#include <vector>

namespace {

// One piece of a date format: a run of pattern letters ("dd", "MMM", "yyyy") or text written as it
// stands (a separator, or quoted words).
struct FormatPart {
    bool field = false;
    QString text;
};

std::vector<FormatPart> PartsOf(const QString& format) {
    std::vector<FormatPart> parts;
    const auto literal = [&parts](QChar c) {
        if (parts.empty() || parts.back().field) parts.push_back({false, {}});
        parts.back().text += c;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == '\'') {
            // Quoted text; '' stands for one quote, inside quotes or out.
            if (i + 1 < format.size() && format[i + 1] == '\'') {
                literal('\'');
                i += 2;
                continue;
            }
            for (++i; i < format.size(); ++i) {
                if (format[i] != '\'') {
                    literal(format[i]);
                } else if (i + 1 < format.size() && format[i + 1] == '\'') {
                    literal('\'');
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            qsizetype end = i;
            while (end < format.size() && format[end] == c) ++end;
            parts.push_back({true, format.mid(i, end - i)});
            i = end;
        } else {
            literal(c);
            ++i;
        }
    }
    return parts;
}

// A character the documents may hold: one of Windows-1252, and no direction mark or other
// formatting character that has no look of its own.
bool Holdable(char32_t c) {
    return Windows1252Byte(c) >= 0 && !IsControlCharacter(c) &&
           QChar::category(c) != QChar::Other_Format;
}

QString Quoted(const QString& text) {
    QString quoted = text;
    quoted.replace("'", "''");
    return "'" + quoted + "'";
}

}  // namespace

std::string ShortDateText(const QLocale& locale, const QDate& date) {
    const std::vector<FormatPart> parts = PartsOf(locale.dateFormat(QLocale::ShortFormat));
    qsizetype firstField = -1, lastField = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(parts.size()); ++i) {
        if (!parts[static_cast<std::size_t>(i)].field) continue;
        if (firstField < 0) firstField = i;
        lastField = i;
    }
    QString format;
    for (qsizetype i = 0; i < static_cast<qsizetype>(parts.size()); ++i) {
        const FormatPart& part = parts[static_cast<std::size_t>(i)];
        if (part.field) {
            format += part.text;
            continue;
        }
        QString kept;
        bool dropped = false;
        for (const char32_t c : part.text.toUcs4()) {
            if (Holdable(c)) {
                kept += QString::fromUcs4(&c, 1);
            } else {
                dropped = true;
            }
        }
        const bool between = i > firstField && i < lastField;
        if (!between && dropped) continue;
        // A separator of nothing the code page holds becomes a blank, so that the numbers stay apart.
        if (between && kept.trimmed().isEmpty() && !part.text.trimmed().isEmpty()) kept = " ";
        format += Quoted(kept);
    }
    // The C locale writes the digits 0 to 9 and the English month and day names.
    return QLocale::c().toString(date, format).trimmed().toStdString();
}

std::string TodaysShortDate() { return ShortDateText(QLocale::system(), QDate::currentDate()); }
