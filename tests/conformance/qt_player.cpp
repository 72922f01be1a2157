// SPDX-FileCopyrightText: 2026 The MiraCorte developers
// SPDX-License-Identifier: MIT
#include "tests/conformance/qt_player.h"

#include "app/miracorte_application.h"
#include "app/miracorte_desktop.h"
#include "qt/form_session.h"
#include "qt/widgets/shape_box.h"
#include "tests/conformance/transcript.h"
#include "tests/support/forwarding_runtime.h"
#include "tests/support/pointer.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

namespace {

// Hands out the play's dice in turn.
class QueuedRolls : public ForwardingRuntime {
public:
    QueuedRolls(FormsRuntime& inner, const std::vector<float>& rolls)
        : ForwardingRuntime(inner), rolls_(rolls.begin(), rolls.end())
    {
    }

    float nextRandom() override
    {
        if (rolls_.empty()) {
            return ForwardingRuntime::nextRandom();
        }
        const float roll = rolls_.front();
        rolls_.pop_front();
        return roll;
    }

private:
    std::deque<float> rolls_;
};

// What each shown notification says: what Qt hands a screen reader to read
// out whatever has the focus.
std::vector<std::string>* heardInto = nullptr;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (heardInto != nullptr && event->type() == QAccessible::ObjectShow && source != nullptr
        && source->role() == QAccessible::Notification) {
        heardInto->push_back(source->text(QAccessible::Name).toStdString());
    }
}

struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

QtKey qtKey(Key key)
{
    switch (key) {
    case Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier, "\t"};
    case Key::BackTab:
        return {Qt::Key_Backtab, Qt::ShiftModifier, ""};
    case Key::Space:
        return {Qt::Key_Space, Qt::NoModifier, " "};
    case Key::Return:
        return {Qt::Key_Return, Qt::NoModifier, "\r"};
    case Key::Escape:
        return {Qt::Key_Escape, Qt::NoModifier, "\x1b"};
    case Key::Other:
        break;
    }
    return {Qt::Key_A, Qt::NoModifier, "a"};
}

class QtPlayer {
public:
    explicit QtPlayer(const Play& play)
        : play_(play),
          reach_(miraCorteApplication().layout),
          session_(miraCorteApplication(), miraCorteDesktop(),
                   [&play](FormsRuntime& real) { return std::make_unique<QueuedRolls>(real, play.rolls); })
    {
        heardInto = &heard_;
        bool warm = false;
        QObject::connect(&session_, &FormSession::warmedUp, [&warm] { warm = true; });
        session_.load();
        session_.show();
        // Played as a player finds the window: shown, and done with the work
        // after its first frame.
        (void)QTest::qWaitForWindowExposed(&session_.form());
        (void)QTest::qWaitFor([&warm] { return warm; });
    }
    ~QtPlayer() { heardInto = nullptr; }
    QtPlayer(const QtPlayer&) = delete;
    QtPlayer& operator=(const QtPlayer&) = delete;

    // Plays every action; one that opens a box is looked at while the box
    // holds its handler, and the actions after it are played on the box.
    std::string play()
    {
        transcript_ = transcriptBlock(actionHeading(play_, 0, {"start", "", false}, std::nullopt), look());
        QTimer tick;
        QEventLoop loop;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (stalled_.hasExpired()) {
                giveUp(loop);
            } else {
                onTick(loop);
            }
        });
        tick.start(5);
        loop.exec();
        return transcript_;
    }

private:
    // Each action is looked at once its handler is done, or while a box it
    // opened holds the handler; never halfway, when a toolkit call runs the
    // event loop. Qt fires no timer again while its own slot runs, so each
    // action is played from a timer of its own and the tick goes on inside
    // a box.
    void onTick(QEventLoop& loop)
    {
        const QWidget* box = QApplication::activeModalWidget();
        // A box is played as a player finds it: with its OK focused.
        if (scheduled_ || (acting_ > 0 && box == nullptr) || (box != nullptr && box->focusWidget() == nullptr)) {
            return;
        }
        if (pending_) {
            record();
        }
        if (next_ < play_.actions.size()) {
            schedule();
        } else if (acting_ == 0) {
            loop.quit();
        }
    }

    // A play that no longer moves ends, with the action it stalled on
    // named in the transcript, instead of holding the test until its limit.
    void giveUp(QEventLoop& loop)
    {
        if (!gaveUp_) {
            gaveUp_ = true;
            transcript_ += "== stalled at action #" + std::to_string(current_ + 1) + " of " + play_.name + '\n';
        }
        next_ = play_.actions.size();
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        if (acting_ == 0) {
            loop.quit();
        }
    }

    void schedule()
    {
        scheduled_ = true;
        QTimer::singleShot(0, [this] {
            scheduled_ = false;
            current_ = next_++;
            pending_ = true;
            stalled_.setRemainingTime(kMostForOneAction);
            ++acting_;
            act(play_.actions[current_]);
            --acting_;
        });
    }

    void record()
    {
        const PlayerAction& action = play_.actions[current_];
        std::optional<PlayerReach::Point> at = actionPoint(reach_, action);
        if (at) {
            at = PlayerReach::Point{at->x / kTwipsPerPixel, at->y / kTwipsPerPixel};
        }
        transcript_ += transcriptBlock(actionHeading(play_, current_ + 1, action, at), look());
        pending_ = false;
    }

    QPoint pixelsOf(const PlayerAction& action) const
    {
        const PlayerReach::Point at = *actionPoint(reach_, action);
        return {at.x / kTwipsPerPixel, at.y / kTwipsPerPixel};
    }

    void act(const PlayerAction& action)
    {
        FormWidget& form = session_.form();
        if (action.verb == "hover") {
            movePointer(&form, pixelsOf(action));
        } else if (action.verb == "click") {
            movePointer(&form, pixelsOf(action));
            clickPointer(&form, pixelsOf(action));
        } else if (action.verb == "key") {
            pressKey(keyNamed(action.target), action.held);
        } else if (action.verb == "box-click") {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QWidget* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                QWidget* target = text != nullptr ? text : box;
                QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(3, 3));
            }
        } else if (action.verb == "close-box") {
            // As the window manager asks: from the event loop, not from
            // within the player's own timer.
            ++acting_;
            QMetaObject::invokeMethod(
                &form,
                [this, &form] {
                    form.close();
                    --acting_;
                },
                Qt::QueuedConnection);
        }
    }

    // To the focused control of the open box, or of the window, or to the
    // window itself when no control has the focus: where Qt delivers keys.
    QWidget* keyTarget() const
    {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) {
            window = &session_.form();
        }
        return window->focusWidget() != nullptr ? window->focusWidget() : window;
    }

    void pressKey(Key key, bool held)
    {
        const QtKey qt = qtKey(key);
        for (const bool repeat : {false, true}) {
            if (repeat && !held) {
                break;
            }
            QKeyEvent press(QEvent::KeyPress, qt.key, qt.modifiers, QString::fromLatin1(qt.text), repeat);
            QApplication::sendEvent(keyTarget(), &press);
        }
        QKeyEvent release(QEvent::KeyRelease, qt.key, qt.modifiers, QString::fromLatin1(qt.text));
        QApplication::sendEvent(keyTarget(), &release);
    }

    Look look()
    {
        Look look;
        look.ended = session_.hasEnded();
        for (const ControlRow& row : controlSet()) {
            QWidget* widget = session_.widget(row.control);
            if (row.kind == ControlKind::Form || widget == nullptr || !widget->isVisible()) {
                continue;
            }
            look.shown.emplace_back(row.name);
            if (row.kind == ControlKind::CommandButton) {
                look.buttons.push_back(std::string(row.name) + (widget->isEnabled() ? '+' : '-'));
            }
            if (const auto* gauge = qobject_cast<const ShapeBox*>(widget); gauge && gauge->readingMaximum() > 0) {
                look.gauges.push_back(std::string(row.name) + ' ' + std::to_string(gauge->readingValue()) + " / "
                                      + std::to_string(gauge->readingMaximum()));
            }
        }
        if (QWidget* line = session_.widget(Control::lblMsg); line->isVisible()) {
            look.line = qobject_cast<QLabel*>(line)->text().toStdString();
        }
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const std::optional<Control> focused = session_.runtime().window().control(session_.form().focusWidget());
        // On the box, the focus belongs on its OK, whatever was clicked there.
        const bool onOk = box != nullptr && qobject_cast<QPushButton*>(box->focusWidget()) != nullptr;
        look.focus = box != nullptr ? (onOk ? "box" : "box, off OK")
            : focused               ? std::string(controlName(*focused))
                                    : "-";
        look.box = box != nullptr ? box->text().toStdString() : "-";
        look.said = heard_;
        heard_.clear();
        return look;
    }

    const Play& play_;
    PlayerReach reach_;
    std::vector<std::string> heard_;
    FormSession session_;
    std::string transcript_;
    std::size_t current_ = 0;
    std::size_t next_ = 0;
    bool pending_ = false;
    bool scheduled_ = false;
    bool gaveUp_ = false;
    // Long enough for a loaded machine; a stalled play ends instead.
    static constexpr int kMostForOneAction = 30'000;
    QDeadlineTimer stalled_{kMostForOneAction};
    // Actions whose handlers have not returned yet.
    int acting_ = 0;
};

} // namespace

std::string qtTranscript(const std::vector<Play>& plays)
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(hear);
    std::string transcript;
    for (const Play& play : plays) {
        QtPlayer player(play);
        transcript += player.play();
    }
    QAccessible::installUpdateHandler(previous);
    return transcript;
}
