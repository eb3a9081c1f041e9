// Linked with one of the client's libraries taken whole and only the
// libraries below it, so that a call into a library above fails to link.
int main() {
    return 0;
}
