import QtQuick 2.9
import QtQuick.Controls 2.2
import CustomPlot 1.0

Page {
    id: results

    // No size of its own: the stack fits the page between tool bar and footer.
    title: qsTr("Результаты") + rootItem.emptyString

    Item {
        anchors.fill: parent

        // Dragging, zooming and selection happen inside the plot item; the
        // controller fills it with the curve at the selected point.
        CustomPlotItem {
            id: customPlot
            objectName: "customPlot"
            anchors.fill: parent
            Component.onCompleted: modList.callTest(customPlot)
        }
    }
}
