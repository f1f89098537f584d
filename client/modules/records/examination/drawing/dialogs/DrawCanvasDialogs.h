#pragma once

class QWidget;

namespace qor {

class TDrawGraphic;
class TFrameDrawImage;
class TZVDrawMagnifier;

// The property dialog of an object on the canvas with the frame of its kind, filled from the
// object. On "OK" the comment and the frame's values go back into the object as one change on
// the canvas's undo stack; true when the object changed. A read-only object or canvas shows the
// dialog disabled and changes nothing. Texts and pens have no dialog (false).
bool ShowDrawProperties(TDrawGraphic& object, TFrameDrawImage& canvas, QWidget* owner);

// A magnifier over the canvas with that zoom and client size, centred on it, showing the
// canvas's composition; the caller owns it.
TZVDrawMagnifier* OpenDrawMagnifier(TFrameDrawImage& canvas, int zoom, int size);

} // namespace qor
