#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;

// A bar over the canvas that tells of something that happened elsewhere and
// offers what can be done about it, without stopping the work: it stays
// until one of its buttons is clicked or another notice replaces it.
class NoticeBar : public QWidget {
    Q_OBJECT

public:
    struct Choice {
        QString label;
        std::function<void()> run;
    };

    explicit NoticeBar(QWidget* parent = nullptr);

    // Shows text with a button for each choice; a click runs it and hides the bar.
    void showNotice(const QString& text, const QList<Choice>& choices);
    QString text() const;
    void dismiss();

private:
    QLabel* m_text;
    QHBoxLayout* m_buttons;
};
