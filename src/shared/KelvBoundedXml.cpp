#include "KelvBoundedXml.h"

#include <cstring>

namespace {

// Whether what starts at index i of bytes is text.
bool startsAt(const QByteArray &bytes, qsizetype i, const char *text)
{
    const qsizetype length = qsizetype(std::strlen(text));
    return i + length <= bytes.size() && std::memcmp(bytes.constData() + i, text, size_t(length)) == 0;
}

bool endsAName(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '?' || c == '!' || c == '=';
}

} // namespace

KelvBoundedXml::KelvBoundedXml(const QByteArray &bytes, const Bounds &bounds)
    : m_reader(bytes)
    , m_bounds(bounds)
{
    m_reader.setNamespaceProcessing(false);
    const Refusal refusal = lookOver(bytes, bounds);
    if (refusal != NotRefused)
        refuse(refusal);
}

// One pass over the bytes, without parsing, through every tag: each "=" outside quotes
// starts an attribute's value, each quoted text is a value and each run of other characters
// a name. Comments and character data are passed over; a declaration (only a document type
// has one) is refused here, before the reader would read all of it. A part that is not
// well-formed ends the look: the reader stops there too, having read no more than what
// was looked over.
KelvBoundedXml::Refusal KelvBoundedXml::lookOver(const QByteArray &bytes, const Bounds &bounds)
{
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    qsizetype i = 0;
    while ((i = bytes.indexOf('<', i)) >= 0) {
        ++i;
        if (startsAt(bytes, i, "!--") || startsAt(bytes, i, "![CDATA[")) {
            const qsizetype end = bytes.indexOf(data[i + 1] == '-' ? "-->" : "]]>", i);
            if (end < 0)
                return NotRefused;
            i = end + 3;
            continue;
        }
        if (startsAt(bytes, i, "!"))
            return Structure;
        int attributes = 0;
        int name = 0;
        for (; i < size && data[i] != '>'; ++i) {
            const char c = data[i];
            if (c == '"' || c == '\'') {
                const qsizetype close = bytes.indexOf(c, i + 1);
                if ((close < 0 ? size : close) - i - 1 > bounds.valueLength)
                    return OversizedEntry;
                if (close < 0)
                    return NotRefused;
                i = close;
                name = 0;
            } else if (endsAName(c)) {
                name = 0;
                if (c == '=' && ++attributes > bounds.attributes)
                    return OversizedEntry;
            } else if (++name > bounds.nameLength) {
                return OversizedEntry;
            }
        }
    }
    return NotRefused;
}

QXmlStreamReader::TokenType KelvBoundedXml::readNext()
{
    if (m_reader.hasError())
        return QXmlStreamReader::Invalid;
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (++m_depth > m_bounds.depth || ++m_elements > m_bounds.elements)
            refuse(Structure);
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    // Entity declarations are the other way to make a small document large.
    case QXmlStreamReader::DTD:
        refuse(Structure);
        break;
    default:
        break;
    }
    return m_reader.hasError() ? QXmlStreamReader::Invalid : token;
}

QString KelvBoundedXml::elementText()
{
    QString text;
    const int level = m_depth;
    while (m_depth >= level) {
        const QXmlStreamReader::TokenType token = readNext();
        if (token == QXmlStreamReader::Invalid)
            return QString();
        if (token == QXmlStreamReader::Characters)
            text += m_reader.text();
    }
    return text;
}

bool KelvBoundedXml::readToEnd()
{
    while (!m_reader.atEnd()) {
        if (readNext() == QXmlStreamReader::Invalid)
            return false;
    }
    return !m_reader.hasError();
}

void KelvBoundedXml::refuse(Refusal refusal)
{
    if (m_refusal == NotRefused)
        m_refusal = refusal;
    m_reader.raiseError(QStringLiteral("The document goes past the bounds of its format."));
}
