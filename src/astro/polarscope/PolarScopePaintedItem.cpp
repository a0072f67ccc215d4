/*
 * Draws the polar-scope reticle in a fixed design space scaled to the item. paint() picks the
 * hemisphere, sets the scale, pen and font, then hands off to paintNorth() or paintSouth().
 * Frame::at() turns a clock angle and design radius into pixels for both. Setting north or night
 * repaints only when the value changes.
 */
#include "astro/polarscope/PolarScopePaintedItem.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace Telk {

namespace {

const QColor kPenColour(0xFF, 0x10, 0x10);
const QColor kPolarisColour(0x60, 0x60, 0x60);
// The dim red of the night's disabled texts: darker than the reticle's red,
// so the dot still stands out on the circle it sits on.
const QColor kPolarisNightColour(0xB0, 0x00, 0x00);

void circle(QPainter* painter, QPointF centre, double radiusPx)
{
    painter->drawEllipse(centre, radiusPx, radiusPx);
}

}  // namespace

QPointF PolarScopePaintedItem::Frame::at(double a, double radius) const
{
    // y grows downwards in Qt, hence the minus. Example: a = 0 lands straight above the centre, a
    // = π/2 to its right.
    return {centre.x() + radius * scale * std::sin(a), centre.y() - radius * scale * std::cos(a)};
}

PolarScopePaintedItem::PolarScopePaintedItem(std::shared_ptr<IAstroCalc> calc, QQuickItem* parent)
    : QQuickPaintedItem(parent), calc_(std::move(calc))
{
}

void PolarScopePaintedItem::setNorth(bool north)
{
    if (north == north_)
        return;
    north_ = north;
    emit northChanged();
    update();
}

void PolarScopePaintedItem::setNight(bool night)
{
    if (night == night_)
        return;
    night_ = night;
    emit nightChanged();
    update();
}

void PolarScopePaintedItem::paint(QPainter* painter)
{
    // Half the smaller side, so the face fits whatever the aspect ratio.
    const double r = std::min(width() / 2, height() / 2);
    if (!(r > 0))
        return;  // nothing to draw in, and a font size must be positive
    painter->setRenderHint(QPainter::Antialiasing, true);

    Frame f;
    f.centre = QPointF(width() / 2, height() / 2);
    // Example: a 400 × 300 item gives r = 150, and in the north a scale of 150 / 484 ≈ 0.31 pixels
    // per design unit.
    f.scale = r / (north_ ? kNorthDesignRadius : kSouthDesignRadius);

    QPen pen(kPenColour);
    // At least 1.5 px, so the lines stay visible on a small item.
    pen.setWidthF(std::max(1.5, 3 * f.scale));
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);

    QFont font = painter->font();
    // 45 design units, so the labels grow and shrink with the face.
    font.setPointSizeF(45 * f.scale);
    painter->setFont(font);

    if (north_)
        paintNorth(painter, f);
    else
        paintSouth(painter, f);
}

void PolarScopePaintedItem::paintNorth(QPainter* painter, const Frame& f)
{
    for (double radius : {345.0, 328.0, 311.0})
        circle(painter, f.centre, radius * f.scale);

    const QFontMetricsF metrics(painter->font());
    // 72 steps of 5 degrees: every 6th step is an hour mark and every 18th a labelled main mark,
    // the rest 10-minute marks.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * M_PI / 72;
        if (i % 18 == 0) {
            painter->drawLine(f.centre, f.at(a, 405));

            // i / 6 is the hour, so the labels read 0, 3, 6 and 9.
            const QString label = QString::number(i / 6);
            QRectF box = metrics.boundingRect(label);
            box.moveCenter(f.at(a, 435));
            painter->drawText(box, label);

            // Short arcs across the three circles, in Qt's convention
            // (sixteenths of a degree, counter-clockwise from 3 o'clock).
            const int start = static_cast<int>(std::lround(a * 180 / M_PI * 16)) - 48;
            for (double radius : {337.0, 320.0, 303.0}) {
                const double rp = radius * f.scale;
                painter->drawArc(QRectF(f.centre.x() - rp, f.centre.y() - rp, 2 * rp, 2 * rp), start, 96);
            }
        } else if (i % 6 == 0) {
            // Hour ticks run inside 311 and outside 345, leaving the band between the outer
            // circles clear.
            painter->drawLine(f.at(a, 255), f.at(a, 311));
            painter->drawLine(f.at(a, 401), f.at(a, 345));
        } else {
            // The 10-minute ticks are shorter, 17 units on each side of the same band.
            painter->drawLine(f.at(a, 294), f.at(a, 311));
            painter->drawLine(f.at(a, 362), f.at(a, 345));
        }
    }

    // Filled dot without outline, so only the fill colour shows.
    painter->setBrush(QBrush(night_ ? kPolarisNightColour : kPolarisColour));
    painter->setPen(Qt::NoPen);
    // Radius 328 puts the dot on the middle of the three circles.
    circle(painter, f.at(calc_->calcPolarisPolarScopeClockRad(), 328), 12 * f.scale);
}

void PolarScopePaintedItem::paintSouth(QPainter* painter, const Frame& f)
{
    circle(painter, f.centre, 328 * f.scale);
    // The outer circle at 1500 sits just inside the 1600 units of half the face.
    circle(painter, f.centre, 1500 * f.scale);

    // Clock angle and distance from the south celestial pole of each star.
    const std::array<U_ASTRO_COORD, 4> stars = calc_->calcOctansPolarScopeInfo();
    std::array<QPointF, 4> at;
    for (size_t k = 0; k < stars.size(); ++k)
        at[k] = f.at(stars[k].coord1, 28000 * stars[k].coord2);

    // Three segments join the four stars in order; the last is not joined back to the first.
    for (size_t k = 0; k + 1 < at.size(); ++k)
        painter->drawLine(at[k], at[k + 1]);

    painter->setBrush(QBrush(kPenColour));
    // Dot sizes per star, in the order the calculator returns them.
    const std::array<double, 4> dotRadius = {19, 10, 14, 19};
    for (size_t k = 0; k < at.size(); ++k)
        circle(painter, at[k], dotRadius[k] * f.scale);
}

}  // namespace Telk
