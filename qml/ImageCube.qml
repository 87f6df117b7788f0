import QtQuick 2.15
import QtQuick.Scene3D 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Extras 2.15
import EnclosureView 1.0

// The enclosure with its apertures cut out, its coordinate axes and the
// letters naming its dimensions.  Lengths are scene units (500 per metre).
// Changing a dimension does not change the picture: callme() and
// arrayMode() rebuild the model and return its turn and zoom to the start.
// Once the picture stops changing a still copy stands in for the scene, so
// an idle window does not redraw it.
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
    // EnclosureMesh.Drawn, or why the last rebuild drew nothing.
    readonly property int problem: sceneLoader.item ? sceneLoader.item.problem : EnclosureMesh.Drawn
    // The still copy stands in for the scene.
    readonly property bool still: sceneStill.still
    property alias settleMilliseconds: sceneStill.settleMilliseconds

    function callme() {
        turnZoom.reset();
        sceneStill.wake();
        if (sceneLoader.item)
            sceneLoader.item.rebuild();
    }

    onWidthChanged: sceneStill.wake()
    onHeightChanged: sceneStill.wake()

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
        onTurned: sceneStill.wake()
        onZoomed: sceneStill.wake()
    }

    // A Scene3D that is not on screen (the page hidden below another one in
    // the stack) keeps the interface thread waiting for frames that never
    // come, so the scene exists only while the view is visible; its model is
    // built again from the same dimensions when it comes back.
    Loader {
        id: sceneLoader
        anchors.fill: parent
        active: cube.visible
        sourceComponent: sceneComponent
        onLoaded: item.rebuild()
    }

    Component {
        id: sceneComponent

        Scene3D {
            objectName: "scene"
            multisample: true

            readonly property int problem: enclosureMesh.problem
            readonly property RenderCapture capture: frameCapture

            function rebuild() {
                enclosureMesh.rebuild();
            }

            Entity {
                id: sceneRoot

                // Qt3D has no ambient light: the enclosure's ambient colour is its
                // own colour lit by the ambient light's colour.
                readonly property color enclosureColor: "#6A5ACD"
                readonly property color ambientLightColor: "#444444"

                components: [
                    // Qt3D draws a frame only when the model, the turn, the
                    // zoom or the size changes.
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
                                                id: frameCapture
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

    SceneStill {
        id: sceneStill
        objectName: "still"
        anchors.fill: parent
        scene: sceneLoader.item
        capture: sceneLoader.item ? sceneLoader.item.capture : null
    }

    ControlEventSource {
        id: eventSource
        anchors.fill: parent
        focus: true
        onMouseMove: turnZoom.move(x, y)
        onMouseDown: turnZoom.press()
        onMouseUp: turnZoom.release()
        onMouseWheel: turnZoom.wheel(y)
    }
}
