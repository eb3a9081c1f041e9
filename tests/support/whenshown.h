#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <functional>

// Acts on the next window of type T that is shown (a dialog, a popup menu),
// as a person would: the moment it shows, and once the code that showed it
// (with open() or popup()) has returned. Nothing polls, and nothing waits for a person.
// With accepts given, only a window it accepts counts.
template <typename T = QDialog> class WhenShown : public QObject {
public:
    explicit WhenShown(std::function<void(T*)> act, std::function<bool(T*)> accepts = {})
        : m_act(std::move(act)), m_accepts(std::move(accepts)) {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }

    bool seen() const { return m_seen; }
    // The event loops running when it showed; one started to wait for the
    // answer would count here.
    int loopLevelWhenShown() const { return m_loopLevel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_seen || event->type() != QEvent::Show)
            return false;
        T* window = qobject_cast<T*>(watched);
        if (!window || !window->isWindow() || (m_accepts && !m_accepts(window)))
            return false;
        m_seen = true;
        m_loopLevel = QThread::currentThread()->loopLevel();
        QMetaObject::invokeMethod(
            this,
            [this, guard = QPointer<T>(window)] {
                if (guard)
                    m_act(guard);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(T*)> m_act;
    std::function<bool(T*)> m_accepts;
    bool m_seen = false;
    int m_loopLevel = -1;
};
