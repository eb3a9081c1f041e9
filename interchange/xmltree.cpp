#include "interchange/xmltree.h"

#include "interchange/importlimits.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <unordered_set>

QString XmlNode::attr(QStringView uri, QStringView local) const {
    for (const XmlAttribute& a : attributes)
        if (a.name == local && a.ns == uri)
            return a.value;
    return {};
}

bool XmlNode::hasAttr(QStringView uri, QStringView local) const {
    for (const XmlAttribute& a : attributes)
        if (a.name == local && a.ns == uri)
            return true;
    return false;
}

const XmlNode* XmlNode::child(QStringView uri, QStringView local) const {
    for (const XmlNode& c : children)
        if (c.is(uri, local))
            return &c;
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::childrenNamed(QStringView uri, QStringView local) const {
    std::vector<const XmlNode*> out;
    for (const XmlNode& c : children)
        if (c.is(uri, local))
            out.push_back(&c);
    return out;
}

const XmlNode* XmlNode::find(QStringView uri, QStringView local) const {
    for (const XmlNode& c : children) {
        if (c.is(uri, local))
            return &c;
        if (const XmlNode* below = c.find(uri, local))
            return below;
    }
    return nullptr;
}

QString XmlNode::allText() const {
    if (isText())
        return text;
    QString out;
    for (const XmlNode& c : children)
        out += c.allText();
    return out;
}

namespace {

struct ViewHash {
    using is_transparent = void;
    size_t operator()(QStringView text) const { return qHash(text); }
};
struct ViewEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const { return a == b; }
};

} // namespace

XmlParse parseXml(const QByteArray& bytes, const QString& member) {
    XmlParse out;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    std::vector<XmlNode*> open;
    int nodes = 0;
    // Names and namespaces repeat: each node shares one copy of each, found
    // without making a string of the reader's text first.
    std::unordered_set<QString, ViewHash, ViewEqual> strings;
    const auto shared = [&strings](QStringView text) {
        auto found = strings.find(text);
        if (found == strings.end())
            found = strings.insert(text.toString()).first;
        return *found;
    };
    // why: the whole sentence, with %1 where the part's name goes.
    const auto fail = [&](const QString& why) {
        out.root = XmlNode();
        out.error = why.arg(member);
        return out;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(QCoreApplication::translate(
                "Interchange", "The part %1 declares a document type, which a presentation never "
                               "does: it is refused."));
        case QXmlStreamReader::EntityReference:
            return fail(QCoreApplication::translate("Interchange",
                                                    "The part %1 uses an undeclared entity."));
        case QXmlStreamReader::StartElement: {
            if (++nodes > ImportLimits::kMaxXmlNodes)
                return fail(QCoreApplication::translate("Interchange",
                                                        "The part %1 holds too many elements."));
            if (int(open.size()) >= ImportLimits::kMaxXmlDepth)
                return fail(QCoreApplication::translate(
                    "Interchange", "The part %1 nests its elements too deeply."));
            XmlNode node;
            node.ns = shared(reader.namespaceUri());
            node.name = shared(reader.name());
            const QXmlStreamAttributes attributes = reader.attributes();
            node.attributes.reserve(size_t(attributes.size()));
            for (const QXmlStreamAttribute& a : attributes)
                node.attributes.push_back(
                    {shared(a.namespaceUri()), shared(a.name()), a.value().toString()});
            if (open.empty()) {
                out.root = std::move(node);
                open.push_back(&out.root);
            } else {
                open.back()->children.push_back(std::move(node));
                open.push_back(&open.back()->children.back());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty())
                open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                if (++nodes > ImportLimits::kMaxXmlNodes)
                    return fail(QCoreApplication::translate(
                        "Interchange", "The part %1 holds too many elements."));
                XmlNode text;
                text.text = reader.text().toString();
                open.back()->children.push_back(std::move(text));
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        out.root = XmlNode();
        out.error = QCoreApplication::translate("Interchange",
                                                "The part %1 is not well-formed XML (line %2: %3).")
                        .arg(member)
                        .arg(reader.lineNumber())
                        .arg(reader.errorString());
        return out;
    }
    if (out.root.name.isEmpty())
        return fail(QCoreApplication::translate("Interchange", "The part %1 is empty."));
    return out;
}
