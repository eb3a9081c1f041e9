#include "window/noticebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

NoticeBar::NoticeBar(QWidget* parent)
    : QWidget(parent), m_text(new QLabel), m_buttons(new QHBoxLayout) {
    setObjectName(QStringLiteral("noticeBar"));
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(QStringLiteral("#fff4ce")));
    setPalette(shade);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    m_text->setWordWrap(true);
    layout->addWidget(m_text, 1);
    layout->addLayout(m_buttons);
    hide();
}

void NoticeBar::showNotice(const QString& text, const QList<Choice>& choices) {
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_text->setText(text);
    for (const Choice& choice : choices) {
        auto* button = new QPushButton(choice.label);
        connect(button, &QPushButton::clicked, this, [this, run = choice.run] {
            hide();
            if (run)
                run();
        });
        m_buttons->addWidget(button);
    }
    show();
}

QString NoticeBar::text() const {
    return m_text->text();
}

void NoticeBar::dismiss() {
    hide();
}
