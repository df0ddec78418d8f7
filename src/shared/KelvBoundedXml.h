#ifndef KELVBOUNDEDXML_H
#define KELVBOUNDEDXML_H

#include <QByteArray>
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
class KelvBoundedXml
{
public:
    struct Bounds {
        int depth = 8;
        int elements = std::numeric_limits<int>::max();
        // Of one element (or processing instruction).
        int attributes = 32;
        // Of an element's or an attribute's name, in bytes.
        int nameLength = 256;
        // Of an attribute's value as written, in bytes.
        int valueLength = 8192;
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
    // Whether the document went past the bounds (or declared a document type).
    bool refused() const { return m_refusal != NotRefused; }
    // Whether it was refused before it was read for an element with too many attributes
    // or a name or value too long.
    bool refusedAnEntry() const { return m_refusal == OversizedEntry; }
    // Not well-formed, or refused.
    bool hasError() const { return m_reader.hasError(); }
    bool atEnd() const { return m_reader.atEnd(); }
    // Reads to the end of the document; false when it is not well-formed or is refused.
    bool readToEnd();

private:
    enum Refusal { NotRefused, Structure, OversizedEntry };

    static Refusal lookOver(const QByteArray &bytes, const Bounds &bounds);
    void refuse(Refusal refusal);

    QXmlStreamReader m_reader;
    Bounds m_bounds;
    int m_depth = 0;
    int m_elements = 0;
    Refusal m_refusal = NotRefused;
};

#endif // KELVBOUNDEDXML_H
