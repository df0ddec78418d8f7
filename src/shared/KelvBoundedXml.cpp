#include "KelvBoundedXml.h"

#include <QStringConverter>

#include <cstring>

namespace {

// Whether what starts at index i of bytes is text.
bool startsAt(const QByteArray &bytes, qsizetype i, const char *text)
{
    const qsizetype length = qsizetype(std::strlen(text));
    return i + length <= bytes.size() && std::memcmp(bytes.constData() + i, text, size_t(length)) == 0;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool endsAName(char c)
{
    return isSpace(c) || c == '/' || c == '?' || c == '!' || c == '=';
}

// Where the document starts: after the byte order mark of UTF-8, which is fine.
qsizetype documentStart(const QByteArray &bytes)
{
    return bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
}

// Whether the XML declaration ("<?xml" and a space) stands at index i.
bool declarationAt(const QByteArray &bytes, qsizetype i)
{
    return startsAt(bytes, i, "<?xml") && i + 5 < bytes.size() && isSpace(bytes.at(i + 5));
}

// No encoding named is UTF-8.
bool namesUtf8(QStringView encoding)
{
    return encoding.isEmpty()
           || QStringConverter::encodingForName(encoding.toLatin1().constData()) == QStringConverter::Utf8;
}

} // namespace

KelvBoundedXml::KelvBoundedXml(const QByteArray &bytes, const Bounds &bounds)
    : m_reader(bytes)
    , m_bounds(bounds)
{
    m_reader.setNamespaceProcessing(false);
    const Refusal refusal = foreignEncoding(bytes) ? ForeignForm : lookOver(bytes, bounds);
    if (refusal != NotRefused)
        refuse(refusal);
}

// A byte order mark of UTF-16 or UTF-32 (UTF-32's little-endian one starts as UTF-16's),
// or a NUL byte: XML has none, and the markup of UTF-16 and UTF-32 is full of them, also
// where the reader tells them without a mark, by how the first "<" is written.
bool KelvBoundedXml::foreignEncoding(const QByteArray &bytes)
{
    return bytes.startsWith("\xfe\xff") || bytes.startsWith("\xff\xfe") || bytes.contains('\0');
}

// One pass over the bytes, without parsing, through every tag. Comments and character
// data are passed over, each from its opening to its own closing; a declaration (only a
// document type has one) is refused here, before the reader would read all of it, and so
// is a processing instruction, but for the XML declaration at the start, which is looked
// over as a tag. A part that is not well-formed ends the look: the reader stops there
// too, having read no more than what was looked over.
KelvBoundedXml::Refusal KelvBoundedXml::lookOver(const QByteArray &bytes, const Bounds &bounds)
{
    const qsizetype start = documentStart(bytes);
    qsizetype i = start;
    while ((i = bytes.indexOf('<', i)) >= 0) {
        const bool comment = startsAt(bytes, i, "<!--");
        if (comment || startsAt(bytes, i, "<![CDATA[")) {
            // "<!-->" opens a comment and does not close it.
            const qsizetype end = comment ? bytes.indexOf("-->", i + 4) : bytes.indexOf("]]>", i + 9);
            if (end < 0)
                return NotRefused;
            i = end + 3;
            continue;
        }
        if (startsAt(bytes, i, "<!"))
            return Structure;
        if (startsAt(bytes, i, "<?") && !(i == start && declarationAt(bytes, i)))
            return ForeignForm;
        const Refusal refusal = lookOverTag(bytes, &i, bounds);
        if (refusal != NotRefused)
            return refusal;
    }
    return NotRefused;
}

// The tag whose "<" stands at *at, up to its ">" (or the end of the bytes when a quote
// is not closed: the reader stops there), where *at is left: each "=" outside quotes
// starts an attribute's value, each quoted text is a value and each run of other
// characters a name.
KelvBoundedXml::Refusal KelvBoundedXml::lookOverTag(const QByteArray &bytes, qsizetype *at, const Bounds &bounds)
{
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    int attributes = 0;
    int name = 0;
    qsizetype i = *at + 1;
    for (; i < size && data[i] != '>'; ++i) {
        const char c = data[i];
        if (c == '"' || c == '\'') {
            const qsizetype close = bytes.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? size : close;
            if (end - i - 1 > bounds.valueLength)
                return OversizedEntry;
            i = end;
            name = 0;
        } else if (endsAName(c)) {
            name = 0;
            if (c == '=' && ++attributes > bounds.attributes)
                return OversizedEntry;
        } else if (++name > bounds.nameLength) {
            return OversizedEntry;
        }
    }
    *at = i;
    return NotRefused;
}

QXmlStreamReader::TokenType KelvBoundedXml::readNext()
{
    if (m_reader.hasError())
        return QXmlStreamReader::Invalid;
    if (m_bounds.deadline.hasExpired()) {
        refuse(Overdue);
        return QXmlStreamReader::Invalid;
    }
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    const Refusal refusal = refusalOf(token);
    if (refusal != NotRefused)
        refuse(refusal);
    return m_reader.hasError() ? QXmlStreamReader::Invalid : token;
}

// What a token just read brings past the bounds or the form; elements are counted here.
KelvBoundedXml::Refusal KelvBoundedXml::refusalOf(QXmlStreamReader::TokenType token)
{
    switch (token) {
    case QXmlStreamReader::StartElement:
        return ++m_depth > m_bounds.depth || ++m_elements > m_bounds.elements ? Structure : NotRefused;
    case QXmlStreamReader::EndElement:
        --m_depth;
        return NotRefused;
    // Entity declarations are the other way to make a small document large.
    case QXmlStreamReader::DTD:
        return Structure;
    // The reader takes up the declaration's encoding with this token and decodes the rest
    // with it from the next one on.
    case QXmlStreamReader::StartDocument:
        return namesUtf8(m_reader.documentEncoding()) ? NotRefused : ForeignForm;
    case QXmlStreamReader::ProcessingInstruction:
        return ForeignForm;
    default:
        return NotRefused;
    }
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
