#ifndef KELVMAXFLOWGRAPH_H
#define KELVMAXFLOWGRAPH_H

#include <QtGlobal>

#include <memory>
#include <vector>

// A max-flow graph of nodes with undirected (two-capacity) edges and one signed
// terminal capacity per node, cut with the Boykov-Kolmogorov algorithm.
//
// Capacities are 64-bit: a region border of more than 214,749 pixel pairs times the
// largest edge weight does not fit 32 bits.
//
// Every maxflow() solves the current capacities afresh. The nodes that can still reach
// the sink through edges with residual capacity are the same for every maximum flow, so
// the sink side equals the one of a solver that keeps its residual graph between runs
// and applies only the changes of the terminal capacities.
class KelvMaxFlowGraph
{
public:
    struct Edge
    {
        int from = 0;
        int to = 0;
        qint64 capacity = 0;
        qint64 reverseCapacity = 0;
    };

    // The counts only reserve storage; the graph grows beyond them when needed.
    KelvMaxFlowGraph(int expectedNodes, int expectedEdges);
    ~KelvMaxFlowGraph();
    KelvMaxFlowGraph(const KelvMaxFlowGraph &) = delete;
    KelvMaxFlowGraph &operator=(const KelvMaxFlowGraph &) = delete;

    // Adds count nodes without terminal capacity; returns the id of the first one.
    int addNodes(int count);
    // An edge from a to b with capacity forward and reverseCapacity from b to a.
    // Returns false, adding nothing, for an unknown node, a loop or a negative capacity.
    bool addEdge(int a, int b, qint64 capacity, qint64 reverseCapacity);
    // Changes the node's terminal capacity r to r + source - sink: a positive r is
    // capacity from the source, a negative one capacity to the sink.
    void addTerminalWeights(int node, qint64 source, qint64 sink);

    // Computes a maximum flow and the two sides of the minimum cut; returns its value.
    qint64 maxflow();
    // True when the node lay in the sink's search tree after the last maxflow(): it can
    // still reach the sink. Nodes of the source tree and free nodes are on the source
    // side, as are all nodes before the first maxflow().
    bool isSinkSide(int node) const;

    int nodeCount() const;
    qint64 terminalCapacity(int node) const;
    const std::vector<Edge> &edges() const;

private:
    // The solver's graph: built at the first maxflow() after the nodes or edges
    // changed, with an arc from the source and one to the sink at every node, whose
    // capacities each maxflow() sets from the terminal capacities.
    struct Solver;
    std::unique_ptr<Solver> m_solver;

    std::vector<qint64> m_terminal;
    std::vector<Edge> m_edges;
    std::vector<bool> m_sinkSide;
};

#endif // KELVMAXFLOWGRAPH_H
