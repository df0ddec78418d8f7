#ifndef KELVBOUNDEDXML_H
#define KELVBOUNDEDXML_H

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// Reads XML that came from the network as a stream, refusing what none of our formats
// has: a document type declaration, elements nested deeper than a few levels, or more
// elements than a list of ours holds. A document tree costs time that grows with the
// square of its nesting depth (256 KiB of open elements took a minute to parse), so bytes
// are never handed to one before they are known to be small in this sense; a stream stops
// at the first element past the bounds, having done work in proportion to what it read.
class KelvBoundedXml
{
public:
    KelvBoundedXml(const QByteArray &bytes, int maxDepth, int maxElements);

    // The next token; QXmlStreamReader::Invalid after an error or a refusal.
    QXmlStreamReader::TokenType readNext();
    // The text of the current start element and all its descendants, read up to its end
    // (as a document tree's text() gives it); empty after an error.
    QString elementText();
    const QXmlStreamReader &reader() const { return m_reader; }
    // 1 inside the document element, 0 outside it.
    int depth() const { return m_depth; }
    // Whether the document went past the bounds (or declared a document type).
    bool refused() const { return m_refused; }
    // Not well-formed, or refused.
    bool hasError() const { return m_reader.hasError(); }
    bool atEnd() const { return m_reader.atEnd(); }
    // Reads to the end of the document; false when it is not well-formed or is refused.
    bool readToEnd();

private:
    void refuse();

    QXmlStreamReader m_reader;
    int m_maxDepth = 0;
    int m_maxElements = 0;
    int m_depth = 0;
    int m_elements = 0;
    bool m_refused = false;
};

#endif // KELVBOUNDEDXML_H
