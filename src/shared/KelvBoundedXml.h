#ifndef KELVBOUNDEDXML_H
#define KELVBOUNDEDXML_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QXmlStreamReader>

#include <limits>

// Reads XML that came from the network as a stream, refusing what none of our formats
// has: a document type declaration, elements nested deeper than a few levels, more
// elements than a list of ours holds, or an element with more attributes, or a name or
// value longer, than any of ours. A document tree costs time that grows with the square
// of its nesting depth (256 KiB of open elements took a minute to parse), and the stream
// reader checks each attribute of an element against all before it (100,000 attributes
// took 21 s), so bytes are never handed to either before they are known to be small in
// these senses: the attributes and lengths are looked over in one pass before the reader
// starts, and a stream stops at the first element past the nesting and count bounds,
// having done work in proportion to what it read.
// The look-over reads the bytes as UTF-8 markup. What would make the reader see other
// markup than it does is refused too, as none of our formats has it: another encoding
// (a byte order mark of UTF-16 or UTF-32, a NUL byte, a declaration naming one) and a
// processing instruction other than the XML declaration at the very start (its text is
// free, so a quote in it hides what follows from the look-over). The reader itself
// refuses both as it meets them, before it reads an element past them. A look before the
// reader may still be fooled by what nobody thought of: work past the deadline is refused
// between tokens, and a caller that must not stall runs the reading off its thread.
class KelvBoundedXml
{
public:
    struct Bounds {
        int depth = 8;
        int elements = std::numeric_limits<int>::max();
        // Of one element (or the XML declaration).
        int attributes = 32;
        // Of an element's or an attribute's name, in bytes.
        int nameLength = 256;
        // Of an attribute's value as written, in bytes.
        int valueLength = 8192;
        // After it, the next token is refused.
        QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    };

    enum Refusal {
        NotRefused,
        // Nested deeper or with more elements than the bounds, or a document type.
        Structure,
        // An element with too many attributes, or a name or value too long: refused
        // before it is read.
        OversizedEntry,
        // Another encoding than UTF-8, or a processing instruction.
        ForeignForm,
        // Not read to its end by the deadline.
        Overdue
    };

    KelvBoundedXml(const QByteArray &bytes, const Bounds &bounds);

    // The next token; QXmlStreamReader::Invalid after an error or a refusal.
    QXmlStreamReader::TokenType readNext();
    // The text of the current start element and all its descendants, read up to its end
    // (as a document tree's text() gives it); empty after an error.
    QString elementText();
    const QXmlStreamReader &reader() const { return m_reader; }
    // 1 inside the document element, 0 outside it.
    int depth() const { return m_depth; }
    // Whether the document went past the bounds or had a form none of ours has.
    bool refused() const { return m_refusal != NotRefused; }
    Refusal refusal() const { return m_refusal; }
    // Not well-formed, or refused.
    bool hasError() const { return m_reader.hasError(); }
    bool atEnd() const { return m_reader.atEnd(); }
    // Reads to the end of the document; false when it is not well-formed or is refused.
    bool readToEnd();

private:
    static Refusal lookOver(const QByteArray &bytes, const Bounds &bounds);
    static Refusal lookOverTag(const QByteArray &bytes, qsizetype *at, const Bounds &bounds);
    static bool foreignEncoding(const QByteArray &bytes);
    Refusal refusalOf(QXmlStreamReader::TokenType token);
    void refuse(Refusal refusal);

    QXmlStreamReader m_reader;
    Bounds m_bounds;
    int m_depth = 0;
    int m_elements = 0;
    Refusal m_refusal = NotRefused;
};

#endif // KELVBOUNDEDXML_H
