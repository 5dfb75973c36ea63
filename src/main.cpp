#include "Melvo_winMain.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    int iResu = 0;
    {
        winMain window;
        window.show();
        iResu = app.exec();
    }
    return iResu;
}
