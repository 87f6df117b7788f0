import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.3

Page {
    id: page2

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Настройки") + rootItem.emptyString

    // The pages' layouts grow with the font; beyond this size the geometry
    // fields no longer fit beside the enclosure view at the smallest window.
    readonly property int largestPointSize: 12
    property bool fontCapped: false

    // The chosen face and style, no larger than the pages can hold.
    function applyFont(chosen) {
        var font = Qt.font({ family: chosen.family, weight: chosen.weight, italic: chosen.italic })
        if (chosen.pointSize > 0)
            font.pointSize = Math.min(chosen.pointSize, largestPointSize)
        else
            font.pixelSize = Math.min(chosen.pixelSize, Math.round(largestPointSize * 4 / 3))
        fontCapped = chosen.pointSize > largestPointSize
                || chosen.pixelSize > Math.round(largestPointSize * 4 / 3)
        window.font = font
    }

    // The switcher loads the catalogue and keeps the code for the number
    // formats of the plots; the controller keeps it for the decimal
    // separator of saved result files.
    function chooseLanguage(code, fontVal) {
        rootItem.selectLanguage(code)
        rootItem.selectLocale(code)
        rootItem.fontVal = fontVal
        modList.locale = code
    }

    component Flag: Image {
        id: flag

        signal picked()

        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height

        MouseArea {
            anchors.fill: parent
            onClicked: flag.picked()
        }
    }

    Rectangle {
        id: rectangle
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 15
        implicitHeight: settings.implicitHeight + 20
        color: "#cfcfcf"
        border.width: 1

        ColumnLayout {
            id: settings
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10

            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                Button {
                    id: control
                    objectName: "fontButton"
                    text: qsTr("Шрифт") + rootItem.emptyString
                    onClicked: fontDialog.open()

                    contentItem: Text {
                        text: control.text
                        font: control.font
                        color: control.down ? "#17a81a" : "#000"
                        opacity: enabled ? 1 : 0.3
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                    background: Rectangle {
                        implicitWidth: Math.max(window.width / 10, control.contentItem.implicitWidth + 20)
                        implicitHeight: window.width / 20
                        radius: 2
                        opacity: enabled ? 1 : 0.3
                        border.color: control.down ? "#17a81a" : "#000"
                        border.width: 1
                    }
                }
                Flag {
                    objectName: "enFlag"
                    source: "qrc:/en.svg"
                    Layout.preferredWidth: window.width / 17
                    Layout.preferredHeight: window.width / 17
                    onPicked: page2.chooseLanguage("en_US", 1)
                }
                Flag {
                    objectName: "ruFlag"
                    source: "qrc:/ru.svg"
                    Layout.preferredWidth: window.width / 17
                    Layout.preferredHeight: window.width / 17
                    onPicked: page2.chooseLanguage("ru_RU", 0)
                }
                Flag {
                    objectName: "frFlag"
                    source: "qrc:/fr.svg"
                    Layout.preferredWidth: window.width / 17
                    Layout.preferredHeight: window.width / 17
                    onPicked: page2.chooseLanguage("fr_FR", 0)
                }
            }

            Label {
                objectName: "fontNote"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                visible: page2.fontCapped
                text: qsTr("Шрифт уменьшен до %1 пт: при большем размере подписи страниц не помещаются")
                      .arg(page2.largestPointSize) + rootItem.emptyString
            }
        }
    }

    FontDialog {
        id: fontDialog
        objectName: "fontDialog"
        title: qsTr("Выберите шрифт") + rootItem.emptyString
        font: Qt.font({ family: "Arial", pointSize: 24, weight: Font.Normal })
        onAccepted: {
            console.log("You chose: " + fontDialog.font)
            page2.applyFont(fontDialog.font)
        }
        onRejected: console.log("Canceled")
    }
}
