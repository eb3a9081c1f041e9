#include "account/profilemenu.h"

#include "account/accent.h"
#include "account/updatecheck.h"
#include "document/account.h"
#include "document/accountinfo.h"
#include "document/serviceconnection.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// The labels of the menu header, filled once the service says who is
// signed in.
struct Header {
    // The pointers do not own the labels, which belong to the header widget. The struct can
    // therefore be copied into the reply handler, and is valid as long as the menu's header is.
    QLabel* name;
    QLabel* email;
    QLabel* plan;
};

Header addHeader(QMenu* menu, const QString& accent) {
    auto* header = new QWidget(menu);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(12, 8, 12, 8);
    Header labels{new QLabel(QCoreApplication::translate("ProfileMenu", "<b>User</b>"), header),
                  new QLabel(header), new QLabel(header)};
    labels.name->setObjectName(QStringLiteral("accountName"));
    labels.email->setObjectName(QStringLiteral("accountEmail"));
    labels.plan->setObjectName(QStringLiteral("accountPlan"));
    // Escaped values must read as rich text even when they hold no tag, so
    // "&amp;" shows as "&"; the plan text is shown exactly as received.
    labels.name->setTextFormat(Qt::RichText);
    labels.email->setTextFormat(Qt::RichText);
    labels.plan->setTextFormat(Qt::PlainText);
    labels.email->setStyleSheet(QStringLiteral("color:#777;font-size:11px;"));
    labels.plan->setStyleSheet(Accent::planStyle(accent));
    for (QLabel* label : {labels.name, labels.email, labels.plan})
        layout->addWidget(label);

    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(header);
    menu->addAction(action);
    return labels;
}

// Carries one pick everywhere it shows, then stores it for the next start. The badge and the plan
// line hold sheets with the colour already filled in, so each must be built again. A pick of
// "#2F6FED", for example, gives the plan line "color:#2F6FED;" followed by its font settings.
void applyAccent(const QString& colour, QToolButton* button, QLabel* plan,
                 const QString& settingsApp) {
    Accent::applyToApplication(colour);
    button->setStyleSheet(Accent::badgeStyle(colour));
    plan->setStyleSheet(Accent::planStyle(colour));
    Accent::store(settingsApp, colour);
}

void addTheme(QMenu* menu, QToolButton* button, QLabel* plan, const QString& settingsApp) {
    auto* block = new QWidget(menu);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QCoreApplication::translate("ProfileMenu", "Theme"), block);
    caption->setStyleSheet(QStringLiteral("color:#777;font-size:10px;margin-left:12px;"));
    layout->addWidget(caption);

    auto* row = new QWidget(block);
    row->setObjectName(QStringLiteral("swatches"));
    auto* swatches = new QHBoxLayout(row);
    swatches->setContentsMargins(12, 4, 12, 8);
    for (const ProfileMenu::NamedColour& accent : ProfileMenu::kAccents) {
        const QString colour = QString::fromLatin1(accent.colour);
        auto* swatch = new QToolButton(row);
        swatch->setToolTip(QString::fromLatin1(accent.name));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setStyleSheet(
            QStringLiteral("QToolButton{background:%1;border:none;border-radius:10px;"
                           "min-width:20px;max-width:20px;min-height:20px;max-height:20px;}")
                .arg(colour));
        QObject::connect(swatch, &QToolButton::clicked, button,
                         [=] { applyAccent(colour, button, plan, settingsApp); });
        swatches->addWidget(swatch);
    }
    layout->addWidget(row);

    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(block);
    menu->addAction(action);
}

void fillHeader(const Header& header, QToolButton* button, const ServiceReply& reply) {
    // The reply is read whatever its status: an error body has no account
    // members, which leaves the placeholders.
    const AccountInfo me = AccountInfo::fromReply(reply.body);
    header.name->setText(me.nameMarkup());
    header.email->setText(me.emailMarkup());
    header.plan->setText(me.planLine());
    // The initials are taken from the name and email fields, not from the markup shown in the
    // labels, so tags and entities cannot end up in the badge.
    button->setText(initialsOf(me.name, me.email));
}

} // namespace

QString ProfileMenu::initialsOf(QString name, const QString& email) {
    // The leading :: selects the free function; without it the call would find this member again
    // and recurse without end.
    return ::initialsOf(std::move(name), email);
}

QWidget* ProfileMenu::makeButton(QWidget* parent, Account& account, const QString& settingsApp,
                                 const QString& appId, const QString& clientVersion) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("account"));
    button->setText(QStringLiteral("U"));
    button->setToolTip(tr("Account"));
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);

    const QString stored = Accent::stored(settingsApp);
    const QString accent = stored.isEmpty() ? QString::fromLatin1(Accent::kDefault) : stored;
    button->setStyleSheet(Accent::badgeStyle(accent));
    // Without a pick of the user's the application keeps the platform's look.
    if (!stored.isEmpty())
        Accent::applyToApplication(stored);

    auto* menu = new QMenu(button);
    const Header header = addHeader(menu, accent);
    menu->addSeparator();
    QObject::connect(menu->addAction(tr("Profile settings")), &QAction::triggered, button,
                     [] { QDesktopServices::openUrl(QUrl(QStringLiteral(ZAROVU_PORTAL_URL))); });
    const QPointer<QWidget> owner(parent);
    QObject::connect(menu->addAction(tr("Check for updates")), &QAction::triggered, button,
                     [owner, &account, appId, clientVersion] {
                         if (owner)
                             UpdateCheck::start(owner, account, appId, clientVersion);
                     });
    addTheme(menu, button, header.plan, settingsApp);
    menu->addSeparator();
    QObject::connect(menu->addAction(tr("Sign out")), &QAction::triggered, button,
                     [&account] { account.requestSignOut(); });
    button->setMenu(menu);

    ServiceCall* me = account.requestAccountInfo(button);
    QObject::connect(
        me, &ServiceCall::finished, button,
        [header, button](const ServiceReply& reply) { fillHeader(header, button, reply); });
    return button;
}
