#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

// One XML member of a presentation file, read whole through
// QXmlStreamReader into a small tree: formats whose parts refer to each
// other are easier to walk as a tree than as a stream. Text between
// elements is kept as nodes with an empty name, in document order.
struct XmlAttribute {
    QString ns, name, value;
};

struct XmlNode {
    QString ns;   // namespace URI
    QString name; // local name; empty for a text node
    QString text; // a text node's characters
    std::vector<XmlAttribute> attributes;
    std::vector<XmlNode> children;

    bool isText() const { return name.isEmpty(); }
    bool is(QStringView uri, QStringView local) const { return name == local && ns == uri; }
    // The attribute in namespace uri (empty for an unqualified one).
    QString attr(QStringView uri, QStringView local) const;
    bool hasAttr(QStringView uri, QStringView local) const;
    const XmlNode* child(QStringView uri, QStringView local) const;
    std::vector<const XmlNode*> childrenNamed(QStringView uri, QStringView local) const;
    // The first descendant of that name, depth first; nullptr when none.
    const XmlNode* find(QStringView uri, QStringView local) const;
    // All the text below this node, in order.
    QString allText() const;
};

struct XmlParse {
    XmlNode root; // the document element
    QString error;
};

// Refuses a DOCTYPE outright (no presentation format has one, and it is the
// door to entity expansion), more than ImportLimits' nodes or depth, and any
// malformed XML. member names the part in the error.
XmlParse parseXml(const QByteArray& bytes, const QString& member);
