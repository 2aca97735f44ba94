#include "ui/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

// The announcer as screen readers see it: a notification of the window, named by the text last
// said.
class TAnnouncer::TAnnouncementAccessible : public QAccessibleObject {
public:
    explicit TAnnouncementAccessible(TAnnouncer& Announcer)
        : QAccessibleObject(&Announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&Announcer().Window);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text Kind) const override {
        return Kind == QAccessible::Name ? Announcer().Said : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    TAnnouncer& Announcer() const { return *static_cast<TAnnouncer*>(object()); }
};

TAnnouncer::TAnnouncer(QWidget& Owner)
    : Window(Owner) {
    // Qt's cache owns the interface and frees it when the announcer goes.
    QAccessible::registerAccessibleInterface(new TAnnouncementAccessible(*this));
}

void TAnnouncer::Say(const QString& Text) {
    Said = Text;
    QAccessibleEvent Event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Event);
}
