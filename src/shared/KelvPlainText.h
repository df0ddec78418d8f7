#ifndef KELVPLAINTEXT_H
#define KELVPLAINTEXT_H

#include <QString>

// Text that came from the network (a name, a date, a change log, a reason phrase) made fit
// for a window. Plain text stops markup but not the characters that steer how a line is
// laid out: a right-to-left override shows "exe.tnegru" as "urgent.exe", and a line or
// paragraph separator breaks a one-line label over what lies below it. The overrides,
// embeddings and isolates are dropped; line and paragraph separators and other control
// characters become spaces. Header only: the core library's message sink and the updater,
// which links none of the system's libraries, use the same rules.
class KelvPlainText
{
public:
    // One line of at most longest characters (none when negative), cut with "…".
    static QString oneLine(const QString &text, int longest = -1)
    {
        return elided(cleaned(text, false), longest);
    }

    // Several lines: the ordinary line breaks and tabs stay ("\r\n" and "\r" become "\n"),
    // each line at most longestLine characters (none when negative), cut with "…". A text
    // view lays out a long line in time that grows with the square of its length.
    static QString lines(const QString &text, int longestLine = -1)
    {
        const QString kept = cleaned(text, true);
        if (longestLine < 1)
            return kept;
        QString out;
        out.reserve(kept.size());
        bool first = true;
        for (const QStringView line : QStringView(kept).split(QLatin1Char('\n'))) {
            if (!first)
                out += QLatin1Char('\n');
            first = false;
            out += elided(line.toString(), longestLine);
        }
        return out;
    }

    // At most longest characters (none when negative), cut with "…".
    static QString elided(const QString &text, int longest)
    {
        if (longest < 1 || text.size() <= longest)
            return text;
        qsizetype kept = longest - 1;
        // Never half of a surrogate pair.
        if (kept > 0 && text.at(kept - 1).isHighSurrogate())
            --kept;
        return text.left(kept) + QChar(0x2026);
    }

    // Whether a character steers the direction of the text around it.
    static bool isBidiControl(char16_t c) { return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069); }

private:
    static QString cleaned(const QString &text, bool keepLineBreaks)
    {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (isBidiControl(c.unicode()))
                continue;
            if (keepLineBreaks && c == QLatin1Char('\r')) {
                out += QLatin1Char('\n');
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                continue;
            }
            if (keepLineBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('\t'))) {
                out += c;
                continue;
            }
            const QChar::Category category = c.category();
            if (category == QChar::Other_Control || category == QChar::Separator_Line
                || category == QChar::Separator_Paragraph)
                out += QLatin1Char(' ');
            else
                out += c;
        }
        return out;
    }
};

#endif // KELVPLAINTEXT_H
