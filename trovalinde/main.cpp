#include "trovalinde/principal/WinMain.h"

int main(int argc, char** argv) { return WinMain(argc, argv); }
