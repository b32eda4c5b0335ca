#include "degrade.h"

#include <cmath>
#include <cstdint>

namespace {

struct Canaux {
    int64_t rouge, vert, bleu;
};

Canaux Separer(Color couleur) {
    COLORREF rgb = ColorToRGB(couleur);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// The rounding of the band's arithmetic: to the nearest integer, halves to even.
int64_t Arrondi(double valeur) { return static_cast<int64_t>(std::nearbyint(valeur)); }

int64_t Melange(int k, int n, int64_t debut, int64_t fin) {
    int64_t somme = Arrondi(static_cast<double>((n - k) * debut) / n) + Arrondi(static_cast<double>(k * fin) / n);
    return somme > 255 ? 255 : somme;
}

}  // namespace

Color CouleurApres(int k, int n, Color debut, Color fin) {
    Canaux s = Separer(debut);
    Canaux f = Separer(fin);
    return static_cast<Color>(Melange(k, n, s.rouge, f.rouge) + 256 * Melange(k, n, s.vert, f.vert) +
                              65536 * Melange(k, n, s.bleu, f.bleu));
}

void Degrade(const RECT& zone, Canvas& toile, Color debut, Color fin) {
    const int n = zone.bottom - zone.top;
    if (n < 0) return;
    toile.SetPenColor(debut);
    for (int k = 0; k <= n; ++k) {
        toile.MoveTo(zone.left, zone.top + k);
        toile.LineTo(zone.right, zone.top + k);
        // The colour after the last line is never drawn; leaving it out also
        // spares a band of height 0 a division by zero.
        if (k < n) toile.SetPenColor(CouleurApres(k, n, debut, fin));
    }
}
