#include "KelvBoundedXml.h"

KelvBoundedXml::KelvBoundedXml(const QByteArray &bytes, int maxDepth, int maxElements)
    : m_reader(bytes)
    , m_maxDepth(maxDepth)
    , m_maxElements(maxElements)
{
    m_reader.setNamespaceProcessing(false);
}

QXmlStreamReader::TokenType KelvBoundedXml::readNext()
{
    if (m_reader.hasError())
        return QXmlStreamReader::Invalid;
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (++m_depth > m_maxDepth || ++m_elements > m_maxElements)
            refuse();
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    // Entity declarations are the other way to make a small document large.
    case QXmlStreamReader::DTD:
        refuse();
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

void KelvBoundedXml::refuse()
{
    m_refused = true;
    m_reader.raiseError(QStringLiteral("The document goes past the bounds of its format."));
}
