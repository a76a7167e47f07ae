// The program's entry. The real terminal arrives with the terminal device.
#include <cstdio>

int main() {
    std::fputs("orbitry: the terminal front end is not built yet\n", stderr);
    return 1;
}
