// The console host comes next; until then the program only starts and stops.
int main() { return 0; }
