#pragma once
// The unprintable margins of the current printer, in whole millimetres.

struct TMarginsTypes {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// What a printer reports of its page, in its dots: resolutions in dots per inch, the physical
// page, the offset of the printable area and the printable size.
struct TMesuresImprimante {
    int DpiX = 0;
    int DpiY = 0;
    int PageWidth = 0;
    int PageHeight = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    int PrintableWidth = 0;
    int PrintableHeight = 0;
};

// Each margin is made whole by the floor of (millimetres + 0.4): a fraction of 0.6 or more goes
// up, any other goes down.
TMarginsTypes CalculMargesImprimante(const TMesuresImprimante& mesures);
// The margins of the system's default printer (a PDF page when none is installed).
void GetPrinterMargins(TMarginsTypes& margins);
float InchToMm(float inches);
