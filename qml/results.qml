import QtQuick 2.15
import QtQuick.Controls 2.15

Page {
    title: qsTr("Результаты") + rootItem.emptyString
}
