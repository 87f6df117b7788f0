#pragma once

#include <qcustomplot.h>

// A line of text over the chart that wraps at the chart's width: a
// caption longer than a narrow window or export keeps all its words
// instead of losing both ends.
class WrappedText : public QCPTextElement
{
public:
    WrappedText(QCustomPlot *plot, const QFont &font);

protected:
    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override;

private:
    // The size of the text wrapped at the chart's width, margins included.
    QSize wrappedSize() const;
};
