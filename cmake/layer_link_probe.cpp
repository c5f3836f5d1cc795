// The program of a layer's link probe (cmake/layer_link_probes.cmake): it
// calls nothing; linking every object of the layer is the check.
int main() { return 0; }
