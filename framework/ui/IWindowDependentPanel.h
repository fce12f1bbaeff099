#pragma once
// Marker of panels that follow the windows: the UI manager hides a shown one when a window opens
// that does not list its class among its accompanying panels, and when the last window is hidden.
// The manager recognises these panels by this interface, not by their class.
namespace tessmark {

class IWindowDependentPanel {
public:
    virtual ~IWindowDependentPanel() = default;
};

} // namespace tessmark
