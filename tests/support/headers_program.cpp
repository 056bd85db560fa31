// The program that precompiles the test programs' common headers with their flags; never run.

int main()
{
    return 0;
}
