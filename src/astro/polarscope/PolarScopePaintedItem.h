#pragma once

#include <QPointF>
#include <QQuickPaintedItem>
#include <memory>

#include "astro/coords/IAstroCalc.h"

class QPainter;

namespace Telk {

// The view through the mount's polar scope as a clock face: for the north
// the reticle with hour and 10-minute marks and the dot where Polaris must
// sit; for the south the four guide stars of Octans joined by lines.
// Positions are fetched anew on every paint, so a repaint moves them on.
// The Polaris dot is grey by day and a dim red at night, when a grey would
// be a white light at the eyepiece.
class PolarScopePaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool north READ north WRITE setNorth NOTIFY northChanged)
    Q_PROPERTY(bool night READ night WRITE setNight NOTIFY nightChanged)
public:
    // Design units per half of the smaller side, by hemisphere.
    static constexpr double kNorthDesignRadius = 484;
    static constexpr double kSouthDesignRadius = 1600;

    explicit PolarScopePaintedItem(std::shared_ptr<IAstroCalc> calc, QQuickItem* parent = nullptr);

    bool north() const { return north_; }
    void setNorth(bool north);

    bool night() const { return night_; }
    void setNight(bool night);

    void paint(QPainter* painter) override;

signals:
    void northChanged();
    void nightChanged();

private:
    struct Frame {
        QPointF centre;
        double scale;  // pixels per design unit
        // Clock angle a (0 at the top, clockwise), radius in design units.
        QPointF at(double a, double radius) const;
    };

    void paintNorth(QPainter* painter, const Frame& f);
    void paintSouth(QPainter* painter, const Frame& f);

    std::shared_ptr<IAstroCalc> calc_;
    bool north_ = true;
    bool night_ = false;
};

}  // namespace Telk
