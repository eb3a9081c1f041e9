#include "document/slidetransfer.h"

#include "document/deckreader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

namespace SlideTransfer {

QByteArray encode(const QJsonArray& slides) {
    return QJsonDocument(slides).toJson(QJsonDocument::Compact);
}

std::optional<QJsonArray> decode(const QByteArray& data) {
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    // Malformed JSON gives a null document, which is not an array and so is refused here too.
    if (!doc.isArray() || doc.array().isEmpty())
        return std::nullopt;
    const QJsonArray slides = doc.array();
    for (const QJsonValue& slide : slides) {
        if (!slide.isObject())
            return std::nullopt;
    }
    return slides;
}

QString plainText(const QJsonArray& slides) {
    QStringList perSlide;
    for (const QJsonValue& slide : slides) {
        QStringList lines;
        const SlideFields fields = readSlide(slide.toObject());
        for (const QJsonValue& element : fields.elements) {
            const ElementFields el = readElement(element.toObject());
            if (el.type == QLatin1String("text") && !el.text.isEmpty())
                lines.append(el.text);
        }
        // Added even without lines, so a slide with no text still keeps its place between the
        // separators.
        perSlide.append(lines.join(QLatin1Char('\n')));
    }
    return perSlide.join(QStringLiteral("\n\n"));
}

SlideCommands::Outcome paste(QJsonArray& slides, int& cur, const QJsonArray& copies) {
    if (copies.isEmpty())
        return {false, QCoreApplication::translate("SlideCommands", "  No slides to paste")};
    // With no current slide the copies go to the end.
    int at = (cur >= 0 && cur < slides.size()) ? cur + 1 : int(slides.size());
    for (const QJsonValue& slide : copies)
        slides.insert(at++, slide);
    cur = at - 1;
    return {true, copies.size() == 1
                      ? QCoreApplication::translate("SlideCommands", "  Slide pasted")
                      : QCoreApplication::translate("SlideCommands", "  %n slides pasted", nullptr,
                                                    int(copies.size()))};
}

SlideCommands::Outcome move(QJsonArray& slides, int& cur, int from, int to) {
    const int count = int(slides.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return {};
    const QJsonValue slide = slides.at(from);
    slides.removeAt(from);
    slides.insert(to, slide);
    cur = to;
    return {true, QCoreApplication::translate("SlideCommands", "  Slide moved")};
}

// For row 1, gap 3 gives 2 and gap 0 stays 0. Gaps 1 and 2, on either side of the row, both give
// 1, which move() treats as no change.
int movedIndex(int from, int gap) {
    // Taking the slide out shifts the gaps after it up by one.
    return gap > from ? gap - 1 : gap;
}

} // namespace SlideTransfer
