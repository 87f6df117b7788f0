import QtQuick 2.9
import QtQuick.Controls 2.2
import QtQuick.Layouts 1.3
import QtQuick.Dialogs 1.3

Page {
    id: page2

    width: 600
    height: 400
    title: qsTr("Настройки") + rootItem.emptyString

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
        x: 15
        y: 14
        width: window.width - 30
        height: window.height / 3
        color: "#cfcfcf"
        border.width: 1

        RowLayout {
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter

            Button {
                id: control
                objectName: "fontButton"
                Layout.fillWidth: true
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
                    implicitWidth: window.width / 10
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
    }

    FontDialog {
        id: fontDialog
        objectName: "fontDialog"
        title: qsTr("Выберите шрифт") + rootItem.emptyString
        font: Qt.font({ family: "Arial", pointSize: 24, weight: Font.Normal })
        onAccepted: {
            console.log("You chose: " + fontDialog.font)
            window.font = fontDialog.font
        }
        onRejected: console.log("Canceled")
    }
}
