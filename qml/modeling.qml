import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import EnclosureView 1.0
import "numbers.js" as Numbers

Page {
    id: page

    // Enclosure kind: 1 box with one aperture, 2 box with an aperture
    // array, 3 cylinder.
    property int val2dor3d

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Моделирование") + rootItem.emptyString

    // The field texts as numbers, as the fields would write them (NaN for a
    // text that is not a number), with the kind shown: the controller judges
    // each field's value against the others.
    readonly property var draft: ({
        aVal: Numbers.parse(aTf.text, rootItem.locale),
        bVal: Numbers.parse(bTf.text, rootItem.locale),
        dVal: Numbers.parse(dTf.text, rootItem.locale),
        tVal: Numbers.parse(tTf.text, rootItem.locale),
        rVal: Numbers.parse(rTf.text, rootItem.locale),
        hVal: Numbers.parse(hTf.text, rootItem.locale),
        apVal: Numbers.parse(apTf.text, rootItem.locale),
        wVal: Numbers.parse(wTf.text, rootItem.locale),
        lVal: Numbers.parse(lTf.text, rootItem.locale),
        xVal: Numbers.parse(xTf.text, rootItem.locale),
        yVal: Numbers.parse(yTf.text, rootItem.locale),
        dhVal: Numbers.parse(dhTf.text, rootItem.locale),
        dvVal: Numbers.parse(dvTf.text, rootItem.locale),
        mapVal: Numbers.parse(mapTf.text, rootItem.locale),
        napVal: Numbers.parse(napTf.text, rootItem.locale),
        selType: val2dor3d
    })

    // The reason said under the page: the field being edited first, then
    // the others in reading order.
    readonly property var fields: [rTf, hTf, aTf, bTf, dTf, tTf, apTf, wTf, lTf, xTf, yTf, dhTf, dvTf,
                                   mapTf, napTf]
    readonly property string problem: Numbers.firstProblem(fields)

    // The controller has no change signals: the page reads it once.
    Component.onCompleted: val2dor3d = modList.selType

    function selectKind(kind) {
        if (val2dor3d === kind)
            return
        val2dor3d = kind
        modList.selType = kind
        imageCube.sometype = kind - 1
        imageCube.arrayMode(kind - 1)
    }

    component Panel: Rectangle {
        x: 15
        width: 250
        color: "#cfcfcf"
        border.width: 1
    }

    // Above the enclosure view, so that a caption longer than its panel
    // stays readable over it.
    component Caption: Text {
        z: 1
        font: window.font
    }

    Panel {
        id: rectangle
        y: 14
        height: 80

        RowLayout {
            anchors.fill: parent
            spacing: 0

            KindPicture {
                id: image
                objectName: "image"
                Layout.leftMargin: 5
                Layout.maximumWidth: rectangle.width / 3
                chosen: page.val2dor3d === 1
                picture: "single"
                onPicked: page.selectKind(1)
            }
            KindPicture {
                id: image2
                objectName: "image2"
                Layout.maximumWidth: rectangle.width / 3
                chosen: page.val2dor3d === 2
                picture: "array"
                onPicked: page.selectKind(2)
            }
            KindPicture {
                id: image3
                objectName: "image3"
                Layout.rightMargin: 20
                Layout.maximumWidth: rectangle.width / 3
                chosen: page.val2dor3d === 3
                picture: "cylinder"
                onPicked: page.selectKind(3)
            }
        }
    }

    // The darker picture marks the chosen kind.
    component KindPicture: Image {
        id: kindPicture

        property bool chosen
        property string picture

        signal picked()

        fillMode: Image.PreserveAspectFit
        source: "qrc:/" + picture + (chosen ? "" : "_activated") + ".png"

        MouseArea {
            anchors.fill: parent
            onClicked: kindPicture.picked()
        }
    }

    Panel {
        id: rectangle2
        y: 104
        height: 100
    }

    Panel {
        id: rectangle3
        objectName: "rectangle3"
        y: 214
        height: page.val2dor3d === 1 ? 110 : page.val2dor3d === 2 ? 155 : 65
    }

    Caption {
        id: text1
        objectName: "text1"
        x: 30
        y: 106
        text: qsTr("Корпус  (величины указаны в метрах)") + rootItem.emptyString
    }
    // Letters under a heading sit low enough to clear its descenders.
    Caption {
        id: text4
        x: 30
        y: 119
        visible: page.val2dor3d !== 3
        text: qsTr("a") + rootItem.emptyString
    }
    Caption {
        id: text3
        x: 132
        y: 119
        visible: page.val2dor3d !== 3
        text: qsTr("b") + rootItem.emptyString
    }
    Caption {
        id: text5
        x: 234
        y: 119
        visible: page.val2dor3d !== 3
        text: qsTr("d") + rootItem.emptyString
    }
    Caption {
        id: textR
        x: 30
        y: 119
        visible: page.val2dor3d === 3
        text: qsTr("r") + rootItem.emptyString
    }
    Caption {
        id: textH
        x: 234
        y: 119
        visible: page.val2dor3d === 3
        text: qsTr("h") + rootItem.emptyString
    }
    Caption {
        id: text6
        x: 30
        y: 156
        text: qsTr("Толщина") + rootItem.emptyString
    }
    Caption {
        id: sigmaText
        x: 184
        y: 156
        visible: false
        text: qsTr("σ (С/м)") + rootItem.emptyString
    }
    Caption {
        id: text2
        objectName: "text2"
        x: 30
        y: 215
        text: qsTr("Апертура") + rootItem.emptyString
    }
    Caption {
        id: textAp
        x: 30
        y: 230
        visible: page.val2dor3d === 3
        text: qsTr("Радиус") + rootItem.emptyString
    }
    Caption {
        id: text8
        x: 30
        y: 230
        visible: page.val2dor3d !== 3
        text: qsTr("Высота") + rootItem.emptyString
    }
    Caption {
        id: text9
        x: 184
        y: 230
        visible: page.val2dor3d !== 3
        text: qsTr("Ширина") + rootItem.emptyString
    }
    Caption {
        id: positionText
        x: 30
        y: 270
        visible: page.val2dor3d === 1
        text: qsTr("Расположение") + rootItem.emptyString
    }
    Caption {
        id: text10
        x: 30
        y: 282
        visible: page.val2dor3d === 1
        text: qsTr("X") + rootItem.emptyString
    }
    Caption {
        id: text11
        x: 184
        y: 282
        visible: page.val2dor3d === 1
        text: qsTr("Y") + rootItem.emptyString
    }
    Caption {
        id: dhdvText
        x: 30
        y: 270
        visible: page.val2dor3d === 2
        text: qsTr("Расстояние между центрами апертур") + rootItem.emptyString
    }
    Caption {
        id: text14
        x: 29
        y: 282
        visible: page.val2dor3d === 2
        text: qsTr("Гор.") + rootItem.emptyString
    }
    Caption {
        id: text15
        x: 184
        y: 282
        visible: page.val2dor3d === 2
        text: qsTr("Верт.") + rootItem.emptyString
    }
    Caption {
        id: mapnapText
        x: 30
        y: 316
        visible: page.val2dor3d === 2
        text: qsTr("Количество апертур") + rootItem.emptyString
    }
    Caption {
        id: text12
        x: 30
        y: 328
        visible: page.val2dor3d === 2
        text: qsTr("Гор.") + rootItem.emptyString
    }
    Caption {
        id: text13
        x: 184
        y: 328
        visible: page.val2dor3d === 2
        text: qsTr("Верт.") + rootItem.emptyString
    }

    RowLayout {
        x: 20
        y: 129
        width: 240
        height: 30

        GeometryField {
            id: rTf
            objectName: "rTf"
            visible: page.val2dor3d === 3
            share: 1 / 2
            target: "rVal"
            view: imageCube
            viewTarget: "radius"
            draft: page.draft
        }
        GeometryField {
            id: hTf
            objectName: "hTf"
            visible: page.val2dor3d === 3
            share: 1 / 2
            target: "hVal"
            view: imageCube
            viewTarget: "cylHeight"
            draft: page.draft
        }
        GeometryField {
            id: aTf
            objectName: "aTf"
            visible: page.val2dor3d !== 3
            share: 1 / 3
            target: "aVal"
            view: imageCube
            viewTarget: "aa"
            draft: page.draft
        }
        GeometryField {
            id: bTf
            objectName: "bTf"
            visible: page.val2dor3d !== 3
            share: 1 / 3
            target: "bVal"
            view: imageCube
            viewTarget: "bb"
            draft: page.draft
        }
        GeometryField {
            id: dTf
            objectName: "dTf"
            visible: page.val2dor3d !== 3
            share: 1 / 3
            target: "dVal"
            view: imageCube
            viewTarget: "dd"
            draft: page.draft
        }
    }

    RowLayout {
        x: 20
        y: 164
        width: 240
        height: 30

        GeometryField {
            id: tTf
            objectName: "tTf"
            target: "tVal"
            view: imageCube
            viewTarget: "t"
            draft: page.draft
        }
        // The wall conductivity keeps its default for now: no method on
        // this page's kinds asks the user for it.
        GeometryField {
            id: sigmaTf
            objectName: "sigmaTf"
            visible: false
            target: "sigmaVal"
        }
    }

    RowLayout {
        x: 20
        y: 240
        width: 240
        height: 30

        GeometryField {
            id: apTf
            objectName: "apTf"
            visible: page.val2dor3d === 3
            target: "apVal"
            view: imageCube
            viewTarget: "apRadius"
            draft: page.draft
        }
        GeometryField {
            id: wTf
            objectName: "wTf"
            visible: page.val2dor3d !== 3
            share: 1 / 2
            target: "wVal"
            view: imageCube
            viewTarget: "w"
            draft: page.draft
        }
        GeometryField {
            id: lTf
            objectName: "lTf"
            visible: page.val2dor3d !== 3
            share: 1 / 2
            target: "lVal"
            view: imageCube
            viewTarget: "l"
            draft: page.draft
        }
    }

    RowLayout {
        x: 20
        y: 290
        width: 240
        height: 30

        GeometryField {
            id: xTf
            objectName: "xTf"
            visible: page.val2dor3d === 1
            share: 1 / 2
            target: "xVal"
            view: imageCube
            viewTarget: "xx"
            draft: page.draft
        }
        GeometryField {
            id: yTf
            objectName: "yTf"
            visible: page.val2dor3d === 1
            share: 1 / 2
            target: "yVal"
            view: imageCube
            viewTarget: "yy"
            draft: page.draft
        }
        GeometryField {
            id: dhTf
            objectName: "dhTf"
            visible: page.val2dor3d === 2
            share: 1 / 2
            target: "dhVal"
            view: imageCube
            viewTarget: "dh"
            draft: page.draft
        }
        GeometryField {
            id: dvTf
            objectName: "dvTf"
            visible: page.val2dor3d === 2
            share: 1 / 2
            target: "dvVal"
            view: imageCube
            viewTarget: "dv"
            draft: page.draft
        }
    }

    RowLayout {
        x: 20
        y: 336
        width: 240
        height: 30

        GeometryField {
            id: mapTf
            objectName: "mapTf"
            visible: page.val2dor3d === 2
            share: 1 / 2
            target: "mapVal"
            view: imageCube
            viewTarget: "map"
            count: true
            draft: page.draft
        }
        GeometryField {
            id: napTf
            objectName: "napTf"
            visible: page.val2dor3d === 2
            share: 1 / 2
            target: "napVal"
            view: imageCube
            viewTarget: "nap"
            count: true
            draft: page.draft
        }
    }

    // The view draws what the controller holds (500 scene units per metre),
    // so a field with a text that is no number leaves the model as it was;
    // hidden kinds keep theirs, so switching the kind shows the enclosure
    // the user described before.
    ImageCube {
        id: imageCube
        objectName: "imageCube"
        anchors.left: rectangle.right
        width: page.width - rectangle.width
        height: page.height
        aa: modList.aVal * 100 * 5
        bb: modList.bVal * 100 * 5
        dd: modList.dVal * 100 * 5
        t: modList.tVal * 100 * 5
        w: modList.wVal * 100 * 5
        l: modList.lVal * 100 * 5
        xx: modList.xVal * 100 * 5
        yy: modList.yVal * 100 * 5
        dh: modList.dhVal * 100 * 5
        dv: modList.dvVal * 100 * 5
        apRadius: modList.apVal * 100 * 5
        radius: modList.rVal * 100 * 5
        cylHeight: modList.hVal * 100 * 5
        map: modList.mapVal
        nap: modList.napVal
        sometype: page.val2dor3d - 1
        angleOffset: -180 / 8
        backgroundColor: "#FCFCFC"
    }

    // What the view cannot draw, it says instead of staying blank.
    Text {
        objectName: "drawingMessage"
        anchors.centerIn: imageCube
        width: imageCube.width - 40
        z: 1
        visible: imageCube.problem !== EnclosureMesh.Drawn
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: window.font
        text: (imageCube.problem === EnclosureMesh.TooLarge
               ? qsTr("Корпус больше 10 м не изображается")
               : imageCube.problem === EnclosureMesh.TooManyApertures
                 ? qsTr("Больше 100 апертур не изображается")
                 : qsTr("При таких размерах корпус не удаётся построить")) + rootItem.emptyString
    }
}
