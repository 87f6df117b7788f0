import QtQuick 2.15
import QtQml 2.15
import QtQuick.Scene3D 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Extras 2.15
import EnclosureView 1.0

// The enclosure with its apertures cut out, its coordinate axes and the
// letters naming its dimensions.  Lengths are scene units (500 per metre).
// Changing a dimension does not change the picture: callme() and
// arrayMode() rebuild the model and return its turn and zoom to the start.
//
// A Scene3D asks the window for a new frame at every vsync even when its
// scene has not changed, and each frame costs a software renderer a large
// part of a core; a hidden one asks all the same.  So once the picture has
// settled the view keeps a still copy of it and lets the scene go; a press,
// the wheel, a rebuild, a new size or coming back on screen brings the
// scene back, and the still stays over it until it has drawn.
Item {
    id: cube

    property real aa: 0
    property real bb: 0
    property real dd: 0
    property real t: 0
    property real l: 0
    property real w: 0
    property real xx: 0
    property real yy: 0
    property real dh: 0
    property real dv: 0
    property real map: 0
    property real nap: 0
    property real radius: 0
    property real cylHeight: 0
    property real apRadius: 0
    // 0 box with one aperture, 1 box with an aperture array, 2 cylinder.
    property int sometype: 0
    // Used as an angle in radians in the direction of the light.
    property real angleOffset: -180 / 8
    property color backgroundColor: "#FCFCFC"
    // EnclosureMesh.Drawn, or why the last rebuild drew nothing; kept while
    // the still copy stands for the scene.
    property int problem: EnclosureMesh.Drawn
    // The Qt3D scene is shown and drawing; false while the still copy
    // stands for it.
    readonly property bool live: sceneLoader.status === Loader.Ready && awake && drawn
    // How long the picture must stay unchanged before it is kept as a
    // still.
    property int settleMilliseconds: 1000

    property bool awake: true
    // The loaded scene has drawn a frame.
    property bool drawn: false
    // Counts the changes, so that a still asked for before the latest one
    // is not kept.
    property int changeCount: 0
    // The grab's own object goes away after its callback; the picture it
    // names stays with the image that loaded it.
    property url stillSource: ""

    function callme() {
        turnZoom.reset();
        wake();
        if (sceneLoader.item)
            sceneLoader.item.rebuild();
    }

    // The picture is about to change: the scene is needed.
    function wake() {
        ++changeCount;
        awake = true;
        settle.restart();
    }

    // Asks Qt3D for a frame of the scene as it stands and, once that frame
    // is drawn (the meshes and shaders of a new scene take a while on a
    // software renderer), keeps the scene's picture as the still and lets
    // the scene go, unless something changed meanwhile.
    function keepStill() {
        var scene = sceneLoader.item;
        if (!scene || turnZoom.pressed) {
            settle.restart();
            return;
        }
        var askedAt = changeCount;
        var reply = scene.requestCapture();
        reply.completed.connect(function () {
            if (askedAt !== changeCount || sceneLoader.item !== scene)
                return;
            if (!scene.grabToImage(function (result) {
                if (askedAt !== changeCount || sceneLoader.item !== scene)
                    return;
                stillSource = result.url;
                awake = false;
            }))
                settle.restart();
        });
    }

    onWidthChanged: wake()
    onHeightChanged: wake()
    onVisibleChanged: if (visible) wake()

    Connections {
        target: turnZoom
        function onTurned() { cube.wake(); }
        function onZoomed() { cube.wake(); }
    }

    Timer {
        id: settle
        interval: cube.settleMilliseconds
        onTriggered: cube.keepStill()
    }

    Binding {
        target: cube
        property: "problem"
        when: sceneLoader.item !== null
        value: sceneLoader.item ? sceneLoader.item.problem : EnclosureMesh.Drawn
        restoreMode: Binding.RestoreNone
    }

    function arrayMode(type) {
        sometype = type;
        callme();
    }

    // The first picture waits until the page around the view has finished
    // filling in the dimensions, as a canvas waits for its first frame.
    Component.onCompleted: Qt.callLater(callme)

    TurnZoomControl {
        id: turnZoom
        objectName: "turnZoom"
        baseFieldOfView: 50
    }

    // A Scene3D that is not on screen (the page hidden below another one in
    // the stack) keeps the interface thread waiting for frames that never
    // come, so the scene exists only while the view is visible and awake;
    // its model is built again from the same dimensions when it comes back.
    Loader {
        id: sceneLoader
        anchors.fill: parent
        active: cube.visible && cube.awake
        sourceComponent: sceneComponent
        onLoaded: {
            cube.drawn = false;
            item.rebuild();
            var scene = item;
            item.requestCapture().completed.connect(function () {
                if (sceneLoader.item === scene)
                    cube.drawn = true;
            });
        }
    }

    // Over the scene until it has drawn: a scene coming back shows no empty
    // frame.
    Image {
        objectName: "still"
        anchors.fill: parent
        source: cube.stillSource
        cache: false
        visible: !cube.live
    }

    Component {
        id: sceneComponent

        Scene3D {
            objectName: "scene"
            multisample: true

            readonly property int problem: enclosureMesh.problem

            function rebuild() {
                enclosureMesh.rebuild();
            }

            function requestCapture() {
                return capture.requestCapture();
            }

            Entity {
                id: sceneRoot

                // Qt3D has no ambient light: the enclosure's ambient colour is its
                // own colour lit by the ambient light's colour.
                readonly property color enclosureColor: "#6A5ACD"
                readonly property color ambientLightColor: "#444444"

                components: [
                    // A still picture costs nothing: a frame is drawn only
                    // when the model, the turn, the zoom or the size changes.
                    RenderSettings {
                        renderPolicy: RenderSettings.OnDemand
                        // A ForwardRenderer's tree, with a capture at its
                        // leaf that tells when a frame has been drawn.
                        activeFrameGraph: RenderSurfaceSelector {
                            Viewport {
                                normalizedRect: Qt.rect(0, 0, 1, 1)
                                CameraSelector {
                                    camera: camera
                                    ClearBuffers {
                                        buffers: ClearBuffers.ColorDepthBuffer
                                        clearColor: cube.backgroundColor
                                        TechniqueFilter {
                                            matchAll: FilterKey {
                                                name: "renderingStyle"
                                                value: "forward"
                                            }
                                            RenderCapture {
                                                id: capture
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    },
                    // Shines from (tan(angleOffset) × 700, 130, 700) towards the
                    // origin; it stays put while the model turns.
                    DirectionalLight {
                        color: "white"
                        intensity: 1
                        worldDirection: Qt.vector3d(-Math.tan(cube.angleOffset) * 700, -130, -700)
                                        .normalized()
                    }
                ]

                Camera {
                    id: camera
                    objectName: "camera"
                    projectionType: CameraLens.PerspectiveProjection
                    fieldOfView: turnZoom.fieldOfView
                    nearPlane: 1
                    farPlane: 2000
                    position: Qt.vector3d(0, 140, 400)
                    upVector: Qt.vector3d(0, 1, 0)
                    viewCenter: Qt.vector3d(0, 0, 0)
                }

                Entity {
                    id: group

                    // ExtrudedTextMesh draws an em 4/3 units tall; the letters are
                    // 10 units to the em and 1 unit deep.
                    readonly property real letterScale: 7.5

                    components: [
                        Transform {
                            objectName: "groupTransform"
                            matrix: turnZoom.turn
                        }
                    ]

                    PhongMaterial {
                        id: letterMaterial
                        ambient: "black"
                        diffuse: "black"
                        specular: "black"
                    }

                    Entity {
                        components: [
                            EnclosureMesh {
                                id: enclosureMesh
                                aa: cube.aa
                                bb: cube.bb
                                dd: cube.dd
                                t: cube.t
                                l: cube.l
                                w: cube.w
                                xx: cube.xx
                                yy: cube.yy
                                dh: cube.dh
                                dv: cube.dv
                                map: cube.map
                                nap: cube.nap
                                radius: cube.radius
                                cylHeight: cube.cylHeight
                                apRadius: cube.apRadius
                                sometype: cube.sometype
                            },
                            // Matte: no highlight.
                            PhongMaterial {
                                diffuse: sceneRoot.enclosureColor
                                ambient: Qt.rgba(sceneRoot.enclosureColor.r * sceneRoot.ambientLightColor.r,
                                                 sceneRoot.enclosureColor.g * sceneRoot.ambientLightColor.g,
                                                 sceneRoot.enclosureColor.b * sceneRoot.ambientLightColor.b,
                                                 1)
                                specular: "black"
                            }
                        ]
                    }

                    Entity {
                        components: [
                            AxesMesh {
                                size: 25
                            },
                            PerVertexColorMaterial {},
                            Transform {
                                objectName: "axesTransform"
                                translation: enclosureMesh.axesPosition
                                rotationY: 90
                            }
                        ]
                    }

                    Entity {
                        components: [firstLetterMesh, letterMaterial, firstLetterTransform]

                        ExtrudedTextMesh {
                            id: firstLetterMesh
                            objectName: "firstLetterMesh"
                            text: enclosureMesh.firstLetter
                            font.family: "Arial"
                            depth: 1 / group.letterScale
                        }
                        Transform {
                            id: firstLetterTransform
                            translation: enclosureMesh.firstLetterPosition
                            scale: group.letterScale
                        }
                    }

                    Entity {
                        objectName: "secondLetter"
                        enabled: enclosureMesh.secondLetterShown
                        components: [secondLetterMesh, letterMaterial, secondLetterTransform]

                        ExtrudedTextMesh {
                            id: secondLetterMesh
                            objectName: "secondLetterMesh"
                            text: "b"
                            font.family: "Arial"
                            depth: 1 / group.letterScale
                        }
                        Transform {
                            id: secondLetterTransform
                            translation: enclosureMesh.secondLetterPosition
                            scale: group.letterScale
                        }
                    }

                    Entity {
                        components: [thirdLetterMesh, letterMaterial, thirdLetterTransform]

                        ExtrudedTextMesh {
                            id: thirdLetterMesh
                            objectName: "thirdLetterMesh"
                            text: enclosureMesh.thirdLetter
                            font.family: "Arial"
                            depth: 1 / group.letterScale
                        }
                        Transform {
                            id: thirdLetterTransform
                            translation: enclosureMesh.thirdLetterPosition
                            scale: group.letterScale
                        }
                    }
                }
            }
        }
    }

    ControlEventSource {
        id: eventSource
        anchors.fill: parent
        focus: true
        onMouseMove: turnZoom.move(x, y)
        onMouseDown: {
            cube.wake();
            turnZoom.press();
        }
        onMouseUp: turnZoom.release()
        onMouseWheel: turnZoom.wheel(y)
    }
}
