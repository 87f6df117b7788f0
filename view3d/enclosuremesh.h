// The enclosure built by solid subtraction, as a Qt3D mesh, together with
// the places of the axes and letters that go with it.
#pragma once

#include <QVector3D>
#include <Qt3DRender/QGeometryRenderer>

namespace Qt3DRender
{
class QAttribute;
class QBuffer;
} // namespace Qt3DRender

// The dimension properties may change freely; the mesh and the decoration
// places follow them only when rebuild() is called.
class EnclosureMesh : public Qt3DRender::QGeometryRenderer
{
    Q_OBJECT
    Q_PROPERTY(qreal aa MEMBER m_aa NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal bb MEMBER m_bb NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal dd MEMBER m_dd NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal t MEMBER m_t NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal l MEMBER m_l NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal w MEMBER m_w NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal xx MEMBER m_xx NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal yy MEMBER m_yy NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal dh MEMBER m_dh NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal dv MEMBER m_dv NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal map MEMBER m_map NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal nap MEMBER m_nap NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal cylHeight MEMBER m_cylHeight NOTIFY dimensionsChanged)
    Q_PROPERTY(qreal apRadius MEMBER m_apRadius NOTIFY dimensionsChanged)
    Q_PROPERTY(int sometype MEMBER m_sometype NOTIFY dimensionsChanged)

    Q_PROPERTY(Problem problem READ problem NOTIFY rebuilt)
    Q_PROPERTY(QVector3D axesPosition READ axesPosition NOTIFY rebuilt)
    Q_PROPERTY(QString firstLetter READ firstLetter NOTIFY rebuilt)
    Q_PROPERTY(QVector3D firstLetterPosition READ firstLetterPosition NOTIFY rebuilt)
    Q_PROPERTY(bool secondLetterShown READ secondLetterShown NOTIFY rebuilt)
    Q_PROPERTY(QVector3D secondLetterPosition READ secondLetterPosition NOTIFY rebuilt)
    Q_PROPERTY(QString thirdLetter READ thirdLetter NOTIFY rebuilt)
    Q_PROPERTY(QVector3D thirdLetterPosition READ thirdLetterPosition NOTIFY rebuilt)

public:
    // Why the last rebuild drew nothing; the view says it in words.
    enum Problem { Drawn, TooLarge, TooManyApertures, NotCut };
    Q_ENUM(Problem)

    explicit EnclosureMesh(Qt3DCore::QNode *parent = nullptr);

    // Cuts the enclosure anew from the current dimension properties.
    Q_INVOKABLE void rebuild();

    Problem problem() const { return m_problem; }
    QVector3D axesPosition() const { return m_axesPosition; }
    QString firstLetter() const { return m_firstLetter; }
    QVector3D firstLetterPosition() const { return m_firstLetterPosition; }
    bool secondLetterShown() const { return m_secondLetterShown; }
    QVector3D secondLetterPosition() const { return m_secondLetterPosition; }
    QString thirdLetter() const { return m_thirdLetter; }
    QVector3D thirdLetterPosition() const { return m_thirdLetterPosition; }

signals:
    void dimensionsChanged();
    void rebuilt();

private:
    qreal m_aa = 0;
    qreal m_bb = 0;
    qreal m_dd = 0;
    qreal m_t = 0;
    qreal m_l = 0;
    qreal m_w = 0;
    qreal m_xx = 0;
    qreal m_yy = 0;
    qreal m_dh = 0;
    qreal m_dv = 0;
    qreal m_map = 0;
    qreal m_nap = 0;
    qreal m_radius = 0;
    qreal m_cylHeight = 0;
    qreal m_apRadius = 0;
    int m_sometype = 0;

    Problem m_problem = Drawn;
    QVector3D m_axesPosition;
    QString m_firstLetter;
    QVector3D m_firstLetterPosition;
    bool m_secondLetterShown = false;
    QVector3D m_secondLetterPosition;
    QString m_thirdLetter;
    QVector3D m_thirdLetterPosition;

    Qt3DRender::QBuffer *m_vertexBuffer;
    Qt3DRender::QAttribute *m_positionAttribute;
    Qt3DRender::QAttribute *m_normalAttribute;
};
