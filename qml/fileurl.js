.pragma library

// The file dialogs hand back URLs; the controller wants local paths.
var schemes = /^(file:\/{3})|(qrc:\/{2})|(http:\/{2})/

function toPath(url) {
    var text = String(url)
    var path = decodeURIComponent(text.replace(schemes, ""))
    // Dropping "file:///" leaves a drive path ("C:/...") on Windows, but
    // would turn a POSIX path relative: give it its root back.
    if (text.indexOf("file:///") === 0 && !/^[A-Za-z]:/.test(path))
        return "/" + path
    return path
}

// The last part of a local path, as the interface names a file.
function fileName(path) {
    return path.substring(path.lastIndexOf("/") + 1)
}
