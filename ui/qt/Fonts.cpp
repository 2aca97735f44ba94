/*
 * Builds the window's fonts by pixel height, with a sans-serif hint for a missing family.
 */
#include "ui/qt/Fonts.h"

#include "form/Look.h"

#include <QString>
#include <QStringList>

QFont WindowFont(const char* Family, int PixelSize) {
    QFont Font(QString::fromLatin1(Family));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelSize);
    return Font;
}

QFont NameFont() {
    QFont Font = WindowFont(NameFamily, NamePixelSize);
    Font.setFamilies({QString::fromLatin1(NameFamily), QString::fromLatin1(NameStandInFamily)});
    Font.setWeight(QFont::Black);
    return Font;
}
