import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import EnclosureView 1.0
import SfModel 1.0
import "numbers.js" as Numbers

Page {
    id: page

    // Enclosure kind: 1 box with one aperture, 2 box with an aperture
    // array, 3 cylinder.
    readonly property int kind: modList.selType
    // Scene units of the enclosure view per metre of the enclosure.
    readonly property real sceneScale: 500
    readonly property ParameterSet parameters: modList.parameters

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Моделирование") + rootItem.emptyString

    // The reason said under the page: the field being edited first, then
    // the others in reading order.
    readonly property var fields: [rTf, hTf, aTf, bTf, dTf, tTf, apTf, wTf, lTf, xTf, yTf, dhTf, dvTf,
                                   mapTf, napTf]
    readonly property string problem: Numbers.firstMessage(fields.map(function(cell) {
        return cell.field
    }))

    function selectKind(kind) {
        if (page.kind === kind)
            return
        parameters.selType.value = kind
        imageCube.arrayMode(kind - 1)
    }

    // The enclosure view follows every written value, a parameter file's
    // too.
    Connections {
        target: modList
        function onParametersChanged() { Qt.callLater(imageCube.callme) }
    }

    // A titled frame of fields; its height follows what it holds.
    component Panel: Rectangle {
        default property alias content: column.data
        property alias title: heading.text
        property alias titleName: heading.objectName

        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 12
        color: "#cfcfcf"
        border.width: 1

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 6
            spacing: 3

            Label {
                id: heading
                Layout.fillWidth: true
                visible: text !== ""
                wrapMode: Text.Wrap
                font: window.font
            }
        }
    }

    // A caption and the field of one parameter, shown for the kinds whose
    // pages hold the parameter.
    component Field: RowLayout {
        property alias field: input
        property alias parameter: input.parameter
        property alias name: input.objectName

        visible: input.parameter !== null && input.parameter.shownFor(page.kind)
        Layout.fillWidth: true
        Layout.preferredWidth: 10
        spacing: 4

        Label {
            objectName: input.objectName + "Caption"
            font: window.font
            text: input.parameter ? input.parameter.caption + rootItem.emptyString : ""
        }
        ParamField {
            id: input
            acceptedColour: "#21be2b"
            font: window.font
            Layout.minimumWidth: 40
        }
    }

    // The darker picture marks the chosen kind.
    component KindPicture: Image {
        id: kindPicture

        property bool chosen
        property string picture

        signal picked()

        Layout.fillWidth: true
        Layout.preferredHeight: 60
        fillMode: Image.PreserveAspectFit
        source: "qrc:/" + picture + (chosen ? "" : "_activated") + ".png"

        MouseArea {
            anchors.fill: parent
            onClicked: kindPicture.picked()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        spacing: 10

        // The fields scroll when the window is too low for them all.
        Flickable {
            id: sidePanel
            Layout.fillHeight: true
            Layout.preferredWidth: Math.max(270, window.font.pixelSize * 20)
            contentHeight: panels.height + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: sidePanel.contentHeight > sidePanel.height ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: panels
                y: 10
                width: sidePanel.width - 10
                spacing: 8

                Panel {
                    id: rectangle

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        KindPicture {
                            id: image
                            objectName: "image"
                            chosen: page.kind === 1
                            picture: "single"
                            onPicked: page.selectKind(1)
                        }
                        KindPicture {
                            id: image2
                            objectName: "image2"
                            chosen: page.kind === 2
                            picture: "array"
                            onPicked: page.selectKind(2)
                        }
                        KindPicture {
                            id: image3
                            objectName: "image3"
                            chosen: page.kind === 3
                            picture: "cylinder"
                            onPicked: page.selectKind(3)
                        }
                    }
                }

                Panel {
                    id: rectangle2
                    objectName: "rectangle2"
                    titleName: "text1"
                    title: qsTr("Корпус  (величины указаны в метрах)") + rootItem.emptyString

                    RowLayout {
                        Layout.fillWidth: true

                        Field {
                            id: rTf
                            name: "rTf"
                            parameter: page.parameters.rVal
                        }
                        Field {
                            id: hTf
                            name: "hTf"
                            parameter: page.parameters.hVal
                        }
                        Field {
                            id: aTf
                            name: "aTf"
                            parameter: page.parameters.aVal
                        }
                        Field {
                            id: bTf
                            name: "bTf"
                            parameter: page.parameters.bVal
                        }
                        Field {
                            id: dTf
                            name: "dTf"
                            parameter: page.parameters.dVal
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        Field {
                            id: tTf
                            name: "tTf"
                            parameter: page.parameters.tVal
                        }
                        // The wall conductivity keeps its value from a
                        // parameter file or the command line: the window does
                        // not ask for it.
                        Field {
                            id: sigmaTf
                            name: "sigmaTf"
                            parameter: page.parameters.sigmaVal
                            visible: false
                        }
                    }
                }

                Panel {
                    id: rectangle3
                    objectName: "rectangle3"
                    titleName: "text2"
                    title: qsTr("Апертура") + rootItem.emptyString

                    RowLayout {
                        Layout.fillWidth: true

                        Field {
                            id: apTf
                            name: "apTf"
                            parameter: page.parameters.apVal
                        }
                        Field {
                            id: wTf
                            name: "wTf"
                            parameter: page.parameters.wVal
                        }
                        Field {
                            id: lTf
                            name: "lTf"
                            parameter: page.parameters.lVal
                        }
                    }
                    Label {
                        objectName: "positionHeading"
                        Layout.fillWidth: true
                        visible: page.parameters.xVal.shownFor(page.kind)
                        wrapMode: Text.Wrap
                        font: window.font
                        text: page.parameters.xVal.heading + rootItem.emptyString
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: page.parameters.xVal.shownFor(page.kind)

                        Field {
                            id: xTf
                            name: "xTf"
                            parameter: page.parameters.xVal
                        }
                        Field {
                            id: yTf
                            name: "yTf"
                            parameter: page.parameters.yVal
                        }
                    }
                    Label {
                        objectName: "spacingHeading"
                        Layout.fillWidth: true
                        visible: page.parameters.dhVal.shownFor(page.kind)
                        wrapMode: Text.Wrap
                        font: window.font
                        text: page.parameters.dhVal.heading + rootItem.emptyString
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: page.parameters.dhVal.shownFor(page.kind)

                        Field {
                            id: dhTf
                            name: "dhTf"
                            parameter: page.parameters.dhVal
                        }
                        Field {
                            id: dvTf
                            name: "dvTf"
                            parameter: page.parameters.dvVal
                        }
                    }
                    Label {
                        objectName: "aperturesHeading"
                        Layout.fillWidth: true
                        visible: page.parameters.mapVal.shownFor(page.kind)
                        wrapMode: Text.Wrap
                        font: window.font
                        text: page.parameters.mapVal.heading + rootItem.emptyString
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: page.parameters.mapVal.shownFor(page.kind)

                        Field {
                            id: mapTf
                            name: "mapTf"
                            parameter: page.parameters.mapVal
                        }
                        Field {
                            id: napTf
                            name: "napTf"
                            parameter: page.parameters.napVal
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The view draws what the controller holds (sceneScale units per
            // metre), so a field with a text that is no number leaves the model as it was;
            // hidden kinds keep theirs, so switching the kind shows the enclosure
            // the user described before.
            ImageCube {
                id: imageCube
                objectName: "imageCube"
                anchors.fill: parent
                aa: modList.aVal * sceneScale
                bb: modList.bVal * sceneScale
                dd: modList.dVal * sceneScale
                t: modList.tVal * sceneScale
                w: modList.wVal * sceneScale
                l: modList.lVal * sceneScale
                xx: modList.xVal * sceneScale
                yy: modList.yVal * sceneScale
                dh: modList.dhVal * sceneScale
                dv: modList.dvVal * sceneScale
                apRadius: modList.apVal * sceneScale
                radius: modList.rVal * sceneScale
                cylHeight: modList.hVal * sceneScale
                map: modList.mapVal
                nap: modList.napVal
                sometype: page.kind - 1
                angleOffset: -180 / 8
                backgroundColor: "#FCFCFC"
            }

            // What the view cannot draw, it says instead of staying blank.
            Text {
                objectName: "drawingMessage"
                anchors.centerIn: parent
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
    }
}
