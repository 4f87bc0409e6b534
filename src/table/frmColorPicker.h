#pragma once
#include <QDialog>
#include <cstdint>

namespace fw {

// "Choose a Color": 48 colour swatches (lblColor(0) to lblColor(47)); a click on one
// chooses its colour and closes the picker. Closed without a choice, Color() is the
// colour the picker was opened with, so nothing changes.
class frmColorPicker : public QDialog {
    Q_OBJECT
public:
    explicit frmColorPicker(std::uint32_t current, QWidget* owner = nullptr);

    // The chosen colour as an &HBBGGRR number.
    std::uint32_t Color() const { return m_color; }

    // Shows the picker modally over its owner and answers the colour.
    static std::uint32_t Pick(QWidget* owner, std::uint32_t current);

private:
    void choose(std::uint32_t colour);

    std::uint32_t m_color;
};

}  // namespace fw
