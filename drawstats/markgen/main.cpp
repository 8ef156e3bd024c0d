// Build step: writes the mark pictures of the transition table into the
// program folder named on the command line.
#include <cstdio>

#include "drawstats/markpicture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    if (!drawstats::writeMarkPictures(argv[1])) {
        std::fprintf(stderr, "could not write the mark pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
