#include "surfacemodellist.h"

#include "calculationthread.h"
#include "curve.h"
#include "resultfile.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <cstdlib>

surfaceModelList::surfaceModelList(QObject *parent) : QObject(parent)
{
    // Every command that starts the thread expects its points to come back
    // through updateGUI, so the thread is wired up from the start.
    connectThread();
}

void surfaceModelList::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
}

QVariantList surfaceModelList::problems() const
{
    QVariantList list;
    for (const ParameterProblem &problem : problemsIn(m_request, windowContext(m_request)))
        list.append(QVariantMap{{QStringLiteral("parameter"), problem.parameter},
                                {QStringLiteral("message"), problem.message}});
    return list;
}

QString surfaceModelList::problemFor(const QString &name) const
{
    return problemOf(name, m_request, windowContext(m_request));
}

QString surfaceModelList::draftProblem(const QString &name, const QVariantMap &draft) const
{
    SweepRequest request = m_request;
    for (auto it = draft.constBegin(); it != draft.constEnd(); ++it) {
        const ParameterRow *row = findParameter(it.key());
        QVariant value = it.value();
        if (row && value.convert(row->type))
            row->write(request, value);
    }
    return problemOf(name, request, windowContext(request));
}

bool surfaceModelList::setItemAt(int index, const surfaceModelItem &item)
{
    if (index < 0 || index >= m_items.size())
        return false;
    const surfaceModelItem &old = m_items.at(index);
    if (old.x == item.x && old.y == item.y && old.z == item.z)
        return false;
    m_items[index] = item;
    return true;
}

void surfaceModelList::takeFirstItem()
{
    if (!m_items.isEmpty())
        m_items.removeFirst();
}

void surfaceModelList::appendItem()
{
    emit preItemAppended();
    surfaceModelItem item;
    item.x = std::rand() % 10 + 1;
    item.y = std::rand() % 10 + 1;
    item.z = std::rand() % 10 + 1;
    m_items.append(item);
    emit postItemAppended();
}

void surfaceModelList::removeItems()
{
    while (!m_items.isEmpty()) {
        const int last = m_items.size() - 1;
        emit preItemRemoved(last);
        m_items.removeLast();
        emit postItemRemoved();
    }
}

void surfaceModelList::removeallItems()
{
    clearItems();
}

void surfaceModelList::clearItems()
{
    emit preItemsRemoved(0, m_items.size());
    m_items.resize(0);
    emit postItemRemoved();
}

bool surfaceModelList::refuseWhileRunning(const char *command) const
{
    if (!calcThread()->isRunning())
        return false;
    qDebug() << command << "ignored: a calculation is running";
    return true;
}

void surfaceModelList::connectThread()
{
    CalculationThread *thread = calcThread();
    connect(thread, &CalculationThread::progress, this, &surfaceModelList::updateProgress,
            Qt::UniqueConnection);
    connect(thread, &CalculationThread::time, this, &surfaceModelList::updateTime,
            Qt::UniqueConnection);
    connect(thread, &CalculationThread::iterCount, this, &surfaceModelList::updateIterCount,
            Qt::UniqueConnection);
    connect(thread, &CalculationThread::GUI, this, &surfaceModelList::updateGUI,
            Qt::UniqueConnection);
}

void surfaceModelList::recalculate()
{
    if (refuseWhileRunning("recalculate"))
        return;
    connectThread();
    if (!m_items.isEmpty()) {
        qDebug() << m_items.size();
        clearItems();
    }

    CalculationThread *thread = calcThread();
    thread->request = m_request;
    thread->start();
}

void surfaceModelList::interrupted()
{
    CalculationThread *thread = calcThread();
    if (thread->isRunning())
        thread->requestInterruption();
}

void surfaceModelList::save(QString path)
{
    if (m_items.isEmpty())
        return;
    if (!writeResultFile(path, m_items, m_locale))
        qDebug() << "Could not write the result file" << path;
}

void surfaceModelList::load(QString path)
{
    qDebug() << "loadwork";
    if (refuseWhileRunning("load")) {
        qDebug() << "fin du load";
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "fin du load";
        return;
    }
    clearItems();
    qDebug() << "je suis open";
    SurfacePoints points;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line))
        points.append(parseResultLine(line));
    file.close();
    deliver(points);
    qDebug() << "fin du load";
}

void surfaceModelList::deliver(const SurfacePoints &points)
{
    connectThread();
    CalculationThread *thread = calcThread();
    thread->inputPoints = points;
    thread->deliveryRequested = true;
    thread->start();
}

void surfaceModelList::appendLastCalculation(SurfacePoints &snapshot)
{
    const CalculationThread *thread = calcThread();
    m_savedCount = thread->pointCount;
    const int count = qMin(m_savedCount, thread->resultPoints.size());
    snapshot.append(thread->resultPoints.mid(thread->resultPoints.size() - count));
}

void surfaceModelList::saveOne()
{
    if (!refuseWhileRunning("saveOne"))
        appendLastCalculation(m_savedOne);
}

void surfaceModelList::saveTwo()
{
    if (!refuseWhileRunning("saveTwo"))
        appendLastCalculation(m_savedTwo);
}

void surfaceModelList::showOne()
{
    if (!refuseWhileRunning("showOne"))
        deliver(m_savedOne);
}

void surfaceModelList::showTwo()
{
    if (!refuseWhileRunning("showTwo"))
        deliver(m_savedTwo);
}

void surfaceModelList::differenceBetweenSaves()
{
    if (refuseWhileRunning("differenceBetweenSaves"))
        return;
    const int count = qMin(m_savedOne.size(), m_savedTwo.size());
    SurfacePoints difference;
    difference.reserve(count);
    for (int k = 0; k < count; ++k) {
        const surfaceModelItem &one = m_savedOne.at(k);
        difference.append({one.x, one.y - m_savedTwo.at(k).y, one.z});
    }
    deliver(difference);
}

void surfaceModelList::callTest(QObject *test)
{
    if (!test)
        return;
    const Curve curve =
        curveAtSelection(m_items, m_selfP, m_request.params.nPointsVal, m_request.pstepVal);
    QMetaObject::invokeMethod(test, "initCustomPlot", Q_ARG(QVector<double>, curve.frequencies),
                              Q_ARG(QVector<double>, curve.values));
}

void surfaceModelList::callTest1()
{
    qDebug() << "im here";
}

void surfaceModelList::updateProgress(double string)
{
    m_progress = string;
    emit progressChanged();
}

void surfaceModelList::updateTime(double string)
{
    m_time = string;
    emit timeChanged();
}

void surfaceModelList::updateIterCount(double string)
{
    m_iter = string;
    emit iterChanged();
}

void surfaceModelList::updateGUI(QVector<surfaceModelItem> gui)
{
    // The whole array is replaced: announce it as a reset of the list, so
    // that the row count a view sees always matches the announcement.
    emit preItemsRemoved(0, m_items.size());
    m_items = gui;
    emit postItemRemoved();
}
