#include "wrappedtext.h"

WrappedText::WrappedText(QCustomPlot *plot, const QFont &font)
    : QCPTextElement(plot, QString(), font)
{
    setTextFlags(Qt::AlignCenter | Qt::TextWordWrap);
}

QSize WrappedText::wrappedSize() const
{
    const int width = qMax(1, mParentPlot->viewport().width() - mMargins.left() - mMargins.right());
    QSize size = QFontMetrics(mFont).boundingRect(QRect(0, 0, width, 0), mTextFlags, mText).size();
    size.rwidth() += mMargins.left() + mMargins.right();
    size.rheight() += mMargins.top() + mMargins.bottom();
    return size;
}

QSize WrappedText::minimumOuterSizeHint() const
{
    return wrappedSize();
}

QSize WrappedText::maximumOuterSizeHint() const
{
    return QSize(QWIDGETSIZE_MAX, wrappedSize().height());
}
