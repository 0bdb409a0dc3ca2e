#include "mainwindow/ViewRules.h"

#include "frame/Conversions.h"

namespace ViewRules {

int favColumnWidth(int w)
{
    // Each holding row replaces the divisor, so the last holding row wins.
    double d = 15.15;
    const struct {
        int above;
        double divisor;
    } rows[] = {{2000, 15.39}, {3000, 15.29}, {5000, 15.2}, {7000, 15.13}, {9000, 15.1}, {12000, 15.04}, {15000, 15}};
    for (const auto &row : rows)
        if (w > row.above)
            d = row.divisor;
    return Conv::roundToInt16(w / d);
}

bool favColumnRefused(const QString &name)
{
    return name == QLatin1String("Size") || name == QLatin1String("Type") || name == QLatin1String("Modified");
}

} // namespace ViewRules
