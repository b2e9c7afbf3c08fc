#pragma once
// Dims the windows behind a modal form: a window is covered by a recoloured photograph of itself
// (grey, darker or lighter), on a frame named "DisableFrame" laid over its whole client area,
// until the modal form closes. A window that scrolls has its scroll bars hidden meanwhile; each
// window gets back its own. Main thread only.

#include <cstdint>

class QDialog;
class QWidget;

enum TDisableMethod { DmGrayscaleForm, DmDarkForm, DmLightForm };
enum TFormToDisable { FdCurrentWindow, FdAllWindows };

struct RGBTRIPLE {
    uint8_t rgbtBlue = 0;
    uint8_t rgbtGreen = 0;
    uint8_t rgbtRed = 0;
};

// Grey: the truncated mean of the three channels. Dark: each channel times percentage / 100.
// Light: the same plus the rest toward white (all white at 0 per cent). Halves round to even,
// results are limited to 0..255.
void ChangerCouleursPixels(RGBTRIPLE& pixel, TDisableMethod method, int percentage);
// Does nothing to a window already covered.
void GriserFenetre(QWidget* form, TDisableMethod method, int percentage);
void ReactiverFenetreNormal(QWidget* form);
// Dims the active window, or every visible top-level window but the form, shows the form
// modally and brings back the windows it dimmed. The form's result; 0 without a form.
int CustomShowModal(QDialog* form, TFormToDisable windows, TDisableMethod method, int percentage);
