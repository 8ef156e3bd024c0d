#include "drawreplay/quinteval/info.h"

#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace drawreplay {

using namespace suite::ui;

Info::Info(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName("INFO");
    setWindowTitle(QStringLiteral("INFORMÁCIÓ"));
    setWindowModality(Qt::ApplicationModal);
    setClientSizeTwips(this, 5400, 3120);
    setBackground(this, QColor(192, 192, 192));

    auto* title = new Label(QStringLiteral("5-s LOTTÓ kiértékelés, kulcsrögzítés"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    placeTwips(title, 120, 120, 5160, 285);

    auto* text = new Label(
        QStringLiteral("A szerencsejáték-kiegészítő programcsomag része.\n\n"
                       "Nyerőszámok: az 5-ös lottó húzásainak rögzítése (lotto5.txt, lotto5.old).\n"
                       "Saját kulcs: 5 számos kulcs kézi vagy véletlen kitöltése, mentése.\n"
                       "Kulcs választás, Kezdés: a kulcs kiértékelése a megadott húzásokon "
                       "(Tól: - Ig:), a találatok eloszlásával.\n"
                       "Dupla kattintás az ablakon: az eddigi nyerőszámok listája."),
        this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(text, 120, 480, 5160, 1950);

    COMMAND1 = new Button3D(QStringLiteral("OK"), QColor(0, 0, 0), this);
    placeTwips(COMMAND1, 2100, 2580, 1200, 375);
    connect(COMMAND1, &QPushButton::clicked, this, &Info::COMMAND1_Click);
}

}  // namespace drawreplay
