import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/"

Item {
    width: 640
    height: 480

    ImageCube {
        id: view
        anchors.fill: parent
        aa: 150
        bb: 60
        dd: 150
        t: 0.75
        l: 6
        w: 6
        xx: 75
        yy: 30
        dh: 10
        dv: 10
        map: 7
        nap: 3
        radius: 75
        cylHeight: 150
        apRadius: 40
    }

    // Another item that changes now and then, so the window draws frames
    // of its own while the enclosure stands still.
    Rectangle {
        id: blinker
        width: 4
        height: 4
    }

    Connections {
        target: view.Window.window
        function onFrameSwapped() { ++frameCounter.frames; }
    }

    QtObject {
        id: frameCounter
        property int frames: 0
    }

    TestCase {
        name: "ImageCube"
        when: windowShown

        readonly property real tolerance: 1e-5

        // The Qt3D nodes hang below the scene's root entity, not the item.
        function sceneNode(name) {
            return findChild(findChild(view, "scene").entity, name);
        }

        // Where the turned group takes the front wall's outward normal.
        function frontNormal() {
            return sceneNode("groupTransform").matrix.times(Qt.vector3d(0, 0, 1));
        }

        function fieldOfViewAtZoom(zoom) {
            return 2 * Math.atan(Math.tan(25 * Math.PI / 180) / zoom) * 180 / Math.PI;
        }

        function dragBy(dx, dy) {
            mouseMove(view, 200, 200);
            mousePress(view, 200, 200);
            mouseMove(view, 200 + dx, 200 + dy, -1, Qt.LeftButton);
            mouseRelease(view, 200 + dx, 200 + dy);
        }

        function init() {
            view.arrayMode(0);
        }

        function cleanup() {
            view.settleMilliseconds = 1000;
        }

        function settle() {
            view.settleMilliseconds = 50;
            tryCompare(view, "still", true, 20000);
        }

        // Frames the window draws while the test waits for the given time.
        function framesWithin(milliseconds) {
            var before = frameCounter.frames;
            wait(milliseconds);
            return frameCounter.frames - before;
        }

        function test_stillViewLetsTheWindowIdle() {
            verify(framesWithin(500) > 0, "a live scene keeps the window drawing");
            settle();
            framesWithin(200);
            compare(framesWithin(1000), 0);
        }

        function test_stillShowsTheScenesPicture() {
            settle();
            var still = grabImage(view);
            view.settleMilliseconds = 3600000;
            view.callme();
            verify(!view.still);
            tryVerify(function() { return framesWithin(100) > 0; });
            var live = grabImage(view);
            // The front wall, its aperture and the background.
            var points = [[view.width / 2, view.height / 2 + 30], [view.width / 2, view.height / 2],
                          [10, 10]];
            for (var i = 0; i < points.length; ++i) {
                var x = points[i][0], y = points[i][1];
                compare(still.pixel(x, y), live.pixel(x, y), "pixel " + x + ", " + y);
            }
            verify(still.pixel(view.width / 2, view.height / 2 + 30) !== still.pixel(10, 10),
                   "the picture shows the enclosure");
        }

        function test_wakingBringsTheSceneBack_data() {
            return [
                {tag: "drag", act: function() { dragBy(70, 0); }},
                {tag: "wheel", act: function() { mouseWheel(view, 300, 200, 0, 120); }},
                {tag: "rebuild", act: function() { view.callme(); }},
                {tag: "new size", act: function() { view.width = 600; }}
            ];
        }

        // Other items draw frames while the scene stands still; once woken
        // the scene draws again and settles again.
        function test_wakingBringsTheSceneBack(data) {
            settle();
            for (var i = 0; i < 5; ++i) {
                blinker.x = 2 - blinker.x;
                var before = frameCounter.frames;
                tryVerify(function() { return frameCounter.frames > before; });
            }
            data.act();
            verify(!view.still);
            verify(findChild(view, "scene").visible);
            tryCompare(view, "still", true, 20000);
            view.width = Qt.binding(function() { return view.parent.width; });
        }

        function test_dragTurnsTheModel_data() {
            return [
                {tag: "70 px right", dx: 70, dy: 0,
                    front: Qt.vector3d(Math.sin(1), 0, Math.cos(1))},
                {tag: "70 px down", dx: 0, dy: 70,
                    front: Qt.vector3d(0, -Math.sin(1), Math.cos(1))},
                {tag: "35 px left", dx: -35, dy: 0,
                    front: Qt.vector3d(-Math.sin(0.5), 0, Math.cos(0.5))}
            ];
        }

        function test_dragTurnsTheModel(data) {
            dragBy(data.dx, data.dy);
            var front = frontNormal();
            fuzzyCompare(front.x, data.front.x, tolerance);
            fuzzyCompare(front.y, data.front.y, tolerance);
            fuzzyCompare(front.z, data.front.z, tolerance);
        }

        function test_hoverDoesNotTurn() {
            mouseMove(view, 100, 100);
            mouseMove(view, 300, 250);
            compare(frontNormal(), Qt.vector3d(0, 0, 1));
        }

        function test_wheelZooms_data() {
            return [
                {tag: "one notch away", delta: 120, zoom: 1.125},
                {tag: "one notch towards", delta: -120, zoom: 0.875}
            ];
        }

        function test_wheelZooms(data) {
            var camera = sceneNode("camera");
            fuzzyCompare(camera.fieldOfView, 50, tolerance);
            mouseWheel(view, 300, 200, 0, data.delta);
            fuzzyCompare(findChild(view, "turnZoom").zoom, data.zoom, tolerance);
            fuzzyCompare(camera.fieldOfView, fieldOfViewAtZoom(data.zoom), tolerance);
        }

        function test_rebuildResetsTurnAndZoom_data() {
            return [
                {tag: "callme", rebuild: function() { view.callme(); }},
                {tag: "arrayMode", rebuild: function() { view.arrayMode(1); }}
            ];
        }

        function test_rebuildResetsTurnAndZoom(data) {
            dragBy(70, 35);
            mouseWheel(view, 300, 200, 0, 240);
            verify(frontNormal().z < 0.9);
            data.rebuild();
            fuzzyCompare(frontNormal().z, 1, tolerance);
            fuzzyCompare(sceneNode("camera").fieldOfView, 50, tolerance);
        }

        function test_dimensionWaitsForRebuild() {
            var axes = sceneNode("axesTransform");
            compare(axes.translation, Qt.vector3d(-75, -30, 120));
            view.aa = 300;
            compare(axes.translation, Qt.vector3d(-75, -30, 120));
            view.callme();
            compare(axes.translation, Qt.vector3d(-150, -30, 120));
            view.aa = 150;
        }

        function test_letters_data() {
            return [
                {tag: "box", kind: 0, first: "a", second: true, third: "d"},
                {tag: "array", kind: 1, first: "a", second: true, third: "d"},
                {tag: "cylinder", kind: 2, first: "r", second: false, third: "h"}
            ];
        }

        function test_letters(data) {
            view.arrayMode(data.kind);
            compare(sceneNode("firstLetterMesh").text, data.first);
            compare(sceneNode("secondLetter").enabled, data.second);
            compare(sceneNode("secondLetterMesh").text, "b");
            compare(sceneNode("thirdLetterMesh").text, data.third);
        }
    }
}
